#include "NumerosContrato.h"

#include "RegrasValor.h"

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kGeral17{kPrefixoGeral, 17,
                     "Para Natureza de Contrato diferente de 1, o Numero do Aditivo do Contratado "
                     "não pode ser vazio"};
const Regra kGeral18{
    kPrefixoGeral, 18,
    "Para Natureza de Contrato diferente de 1, o Numero do Contrato precisa ser informado"};
const Regra kGeral19{kPrefixoGeral, 19, "O Numero do Aditivo do Convênio não pode ser vazio"};
const Regra kGeral20{kPrefixoGeral, 20, "O Numero do Convênio não pode conter somente zeros"};
} // namespace

namespace {

const QString kResolverContratos =
    QStringLiteral("Módulo Contas > Cadastros Auxiliares > 12 - Contratos");

QString digitos(const QString &texto) {
    QString d;
    for (QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

// Whether a run of digits holds anything but zeros (compared as text: no length limit).
bool naoZero(const QString &digitosZ) {
    for (QChar c : digitosZ)
        if (c != QLatin1Char('0'))
            return true;
    return false;
}

} // namespace

NumeroContrato formarNumeroContrato(const QString &codigo, const QString &termo,
                                    const QString &natureza) {
    NumeroContrato n;
    const QString d = digitos(codigo);
    const QString t = digitos(termo);
    const QString parteCodigo = Z(d.left(4), 11);
    const QString parteAditivo = Z(t.left(5), 11);
    const QString anoContrato = QStringLiteral("/20") + d.mid(4, 2);
    if (natureza == QLatin1String("1")) {
        n.numero = parteCodigo + anoContrato;
        n.aditivo = parteAditivo + anoContrato;
    } else if (naoZero(parteCodigo)) {
        n.numero = parteCodigo + anoContrato;
        if (naoZero(parteAditivo))
            n.aditivo = parteAditivo + QStringLiteral("/20") + t.mid(5, 2);
        else
            n.falta = NumeroContrato::Falta::Aditivo;
    } else {
        n.falta = NumeroContrato::Falta::Contrato;
    }
    return n;
}

NumeroConvenio formarNumeroConvenio(const QString &codigo, const QString &termo,
                                    const QString &ano) {
    NumeroConvenio n;
    const QString t = digitos(termo);
    const QString parteCodigo = Z(codigo, 11);
    const QString parteAditivo = Z(t.left(5), 11);
    if (naoZero(parteCodigo)) {
        n.numero = parteCodigo + QLatin1Char('/') + ano;
        if (naoZero(parteAditivo))
            n.aditivo = parteAditivo + QStringLiteral("/20") + t.mid(5, 2);
        else
            n.falta = NumeroConvenio::Falta::Aditivo;
    } else {
        n.falta = NumeroConvenio::Falta::Convenio;
    }
    return n;
}

NumeroContrato VerificaCONT_NumAditivo(UAplic &a, const QString &natureza, const QString &codigo,
                                       const QString &termo) {
    NumeroContrato n = formarNumeroContrato(codigo, termo, natureza);
    if (n.falta == NumeroContrato::Falta::Aditivo)
        erro(a, kGeral17,
             "Para Natureza de Contrato diferente de 1, o Numero do Aditivo do Contratado "
             "(Contrato: " +
                 codigo + ") não pode ser vazio",
             kResolverContratos);
    else if (n.falta == NumeroContrato::Falta::Contrato)
        erro(a, kGeral18,
             QStringLiteral(
                 "Para Natureza de Contrato diferente de 1, o Numero do Contrato precisa ser "
                 "informado."),
             kResolverContratos);
    return n;
}

NumeroContrato VerificaCONT_NumAditivo(UAplic &a, const QString &natureza) {
    return VerificaCONT_NumAditivo(a, natureza, a.campo("CONT_NUMERO"), a.campo("CONT_NUMADITIVO"));
}

NumeroConvenio VerificaCONV_NumAditivo(UAplic &a, bool mostrarErros, const QString &codigo,
                                       const QString &termo, const QString &ano) {
    NumeroConvenio n = formarNumeroConvenio(codigo, termo, ano);
    if (!mostrarErros)
        return n;
    if (n.falta == NumeroConvenio::Falta::Aditivo)
        erro(a, kGeral19,
             "O Numero do Aditivo do Convênio (Código: " + codigo + ") não pode ser vazio",
             kResolverContratos);
    else if (n.falta == NumeroConvenio::Falta::Convenio)
        erro(a, kGeral20,
             "O Numero do Convênio (Código: " + codigo + ") não pode conter somente zeros",
             kResolverContratos);
    return n;
}

NumeroConvenio VerificaCONV_NumAditivo(UAplic &a, bool mostrarErros) {
    return VerificaCONV_NumAditivo(a, mostrarErros, a.campo("CONV_NUMERO"),
                                   a.campo("CONV_NUMADITIVO"), a.campo("ANOCONVENIO"));
}

} // namespace qorb
