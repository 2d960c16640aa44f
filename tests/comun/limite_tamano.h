#pragma once
// Limita el tamaño de los ficheros que el proceso puede escribir, para provocar
// un fallo de escritura a mitad de fichero (como un disco lleno).

#include <csignal>
#include <sys/resource.h>

class LimiteTamano {
public:
    explicit LimiteTamano(rlim_t bytes)
    {
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &anterior_);
        rlimit nuevo = anterior_;
        nuevo.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &nuevo);
    }
    ~LimiteTamano()
    {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, senal_);
    }
    LimiteTamano(const LimiteTamano&) = delete;
    LimiteTamano& operator=(const LimiteTamano&) = delete;

private:
    rlimit anterior_{};
    void (*senal_)(int) = nullptr;
};
