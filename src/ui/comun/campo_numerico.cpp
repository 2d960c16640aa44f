#include "ui/comun/campo_numerico.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace {

// Admite cualquier texto y cambia en él cada coma por un punto: el mismo largo,
// así que la posición del cursor sigue valiendo.
class ValidadorComa : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        texto.replace(QLatin1Char(','), QLatin1Char('.'));
        return Acceptable;
    }
};

} // namespace

void AdmiteComaDecimal(QLineEdit& campo)
{
    campo.setValidator(new ValidadorComa(&campo));
}

void AdmiteComaDecimal(QComboBox& caja)
{
    caja.setValidator(new ValidadorComa(&caja));
}
