#pragma once
// Pone una tubería como entrada estándar del proceso mientras vive: un hilo
// escribe en ella los bytes dados y la cierra, como `cat fichero | programa`.

#include <csignal>
#include <string>
#include <thread>
#include <unistd.h>

class EntradaEstandarDe {
public:
    explicit EntradaEstandarDe(std::string bytes) : bytes_(std::move(bytes))
    {
        // Un lector que no lee hasta el final no debe matar al proceso.
        senal_ = std::signal(SIGPIPE, SIG_IGN);
        int extremos[2];
        if (pipe(extremos) != 0)
            return;
        anterior_ = dup(STDIN_FILENO);
        dup2(extremos[0], STDIN_FILENO);
        close(extremos[0]);
        escritor_ = std::thread([this, fd = extremos[1]] {
            for (std::size_t escrito = 0; escrito < bytes_.size();) {
                const ssize_t n = write(fd, bytes_.data() + escrito, bytes_.size() - escrito);
                if (n <= 0)
                    break;
                escrito += static_cast<std::size_t>(n);
            }
            close(fd);
        });
    }
    ~EntradaEstandarDe()
    {
        // Lo que no se haya leído no bloquea al escritor: se cierra el lector.
        if (anterior_ >= 0) {
            dup2(anterior_, STDIN_FILENO);
            close(anterior_);
        }
        if (escritor_.joinable())
            escritor_.join();
        std::signal(SIGPIPE, senal_);
    }
    EntradaEstandarDe(const EntradaEstandarDe&) = delete;
    EntradaEstandarDe& operator=(const EntradaEstandarDe&) = delete;

private:
    std::string bytes_;
    int anterior_ = -1;
    void (*senal_)(int) = nullptr;
    std::thread escritor_;
};
