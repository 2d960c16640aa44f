#pragma once
// Mientras vive, el hilo que la crea respeta los permisos de ficheros y carpetas
// también cuando las pruebas corren como root: quita del conjunto efectivo las
// capacidades que los saltan (siguen en el permitido, y se devuelven al salir).
// Sin root no hace nada: los permisos ya cuentan.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class SinPrivilegios {
public:
    SinPrivilegios()
    {
        if (syscall(SYS_capget, &cabecera_, anteriores_) != 0)
            return;
        __user_cap_data_struct nuevas[2] = {anteriores_[0], anteriores_[1]};
        nuevas[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        activo_ = syscall(SYS_capset, &cabecera_, nuevas) == 0;
    }
    ~SinPrivilegios()
    {
        if (activo_)
            syscall(SYS_capset, &cabecera_, anteriores_);
    }
    SinPrivilegios(const SinPrivilegios&) = delete;
    SinPrivilegios& operator=(const SinPrivilegios&) = delete;

private:
    __user_cap_header_struct cabecera_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct anteriores_[2]{};
    bool activo_ = false;
};
