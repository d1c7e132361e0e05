/*
 * Holds the options of a run and moves them to and from the saved settings. The constructor builds
 * the choice list from listaEscolha and ticks every entry except those ending in "(VETADO)";
 * marcar and marcarTodos change ticks but never tick a vetoed entry, and escolhido maps an XML
 * file name to its entry's tick. lerConfiguracao and GravaINI copy the output folder,
 * reconciliation number, remittance type, punctual date and month between these fields and
 * TcemtParam.
 */
#include "OpcoesGeracao.h"

#include "Funcoes.h"
#include "Settings.h"

#include <algorithm>

namespace qorb {

namespace {
// An entry is vetoed when its last eight characters, in any case, are "(VETADO)".
bool vetado(const QString &entrada) {
    return entrada.right(8).toUpper() == QLatin1String("(VETADO)");
}
} // namespace

OpcoesGeracao::OpcoesGeracao() {
    for (const QString &e : listaEscolha())
        escolha.emplace_back(e, false);
    marcarTodos(true);
}

void OpcoesGeracao::marcarTodos(bool marcado) {
    for (auto &[entrada, tick] : escolha)
        tick = vetado(entrada) ? false : marcado;
}

// Matches case-insensitively; a vetoed entry is left unchanged and reports false, as an unknown
// one does.
bool OpcoesGeracao::marcar(const QString &entrada, bool marcado) {
    for (auto &[e, tick] : escolha)
        if (e.compare(entrada, Qt::CaseInsensitive) == 0) {
            if (vetado(e))
                return false;
            tick = marcado;
            return true;
        }
    return false;
}

bool OpcoesGeracao::podeMarcar(TipoRemessa t) const {
    // Tempestivos may be ticked only while tipos[0] to tipos[2] are all unticked; any other type
    // only while Tempestivos is unticked.
    if (t == TipoRemessa::Tempestivos)
        return !tipos[0] && !tipos[1] && !tipos[2];
    return !tipo(TipoRemessa::Tempestivos);
}

bool OpcoesGeracao::escolhido(const QString &arquivoXml) const {
    // Drops the last four characters, the extension: "ORGAO.XML" gives "ORGAO"; a name shorter
    // than four characters gives an empty name.
    const QString nome = arquivoXml.left(std::max<qsizetype>(0, arquivoXml.size() - 4));
    for (const auto &[entrada, tick] : escolha)
        if (entrada.compare(nome, Qt::CaseInsensitive) == 0)
            return tick;
    return true;
}

QString OpcoesGeracao::itemDeEntidade(int empresa, const QString &nome) {
    return IntZero(4, empresa) + QStringLiteral(" - ") + nome;
}

QString OpcoesGeracao::entidadeDoItem(const QString &item) {
    bool ok = false;
    const int n = item.left(4).trimmed().toInt(&ok);
    return ok ? QString::number(n) : QString();
}

void OpcoesGeracao::lerConfiguracao() {
    const TcemtParam p = TcemtParam::read();
    pastaSaida = p.caminho;
    sequenciaConciliacao = QString::number(p.conciliacao);
    tipos = {};
    // A stored type outside 0 to kTiposRemessa - 1 leaves every type unticked.
    if (p.tipoArquivo >= 0 && p.tipoArquivo < kTiposRemessa)
        tipos[p.tipoArquivo] = true;
    dataTempestivo = p.dataTempestivo;
    // The month is kept only for Mensal; with Mensal, a stored negative reference becomes 0
    // (January).
    indiceMes = tipo(TipoRemessa::Mensal) ? p.referencia : -1;
    if (tipo(TipoRemessa::Mensal) && indiceMes < 0)
        indiceMes = 0;
}

void OpcoesGeracao::GravaINI() const {
    TcemtParam p = TcemtParam::read();
    p.caminho = pastaSaida;
    p.conciliacao = StrZero(10, sequenciaConciliacao).toLongLong(); // ten digits: no overflow
    // -1 when no type is ticked; otherwise only the first ticked type is saved, since the settings
    // hold one.
    p.tipoArquivo = -1;
    for (int i = 0; i < kTiposRemessa; ++i)
        if (tipos[i]) {
            p.tipoArquivo = i;
            break;
        }
    p.dataTempestivo = dataTempestivo;
    p.referencia = indiceMes;
    p.writeGenerator();
}

} // namespace qorb
