/*
 * Builds, on first use, the fixed list of names and factories of this layer's windows, in the
 * order shown, and hands every caller the same list for registration.
 */
#include "JanelasEntrada.h"

#include "TFrmClassificacao.h"
#include "TFrmEntidade.h"
#include "TFrmGeral.h"

namespace qorb {

const std::vector<JanelaEntrada> &janelasEntrada() {
    // A function-local static is built on the first call only, and its initialisation is
    // thread-safe, so each call returns a reference to one shared vector.
    static const std::vector<JanelaEntrada> janelas{
        {QStringLiteral("TFrmEntidade"), [](QWidget *p) { return new TFrmEntidade(p); }},
        {QStringLiteral("TFrmGeral"), [](QWidget *p) { return new TFrmGeral(p); }},
        {QStringLiteral("TFrmDespesa"), [](QWidget *p) { return new TFrmDespesa(p); }},
        {QStringLiteral("TFrmReceita"), [](QWidget *p) { return new TFrmReceita(p); }},
        {QStringLiteral("TFrmResto"), [](QWidget *p) { return new TFrmResto(p); }},
        {QStringLiteral("TFrmTipoOrgao"), [](QWidget *p) { return new TFrmTipoOrgao(p); }},
    };
    return janelas;
}

} // namespace qorb
