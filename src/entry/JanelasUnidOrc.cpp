// "07 - Unidade Orçamentária": the law that created each budget unit of the accounting, typed in
// the grid of the units that non-extra-budgetary expenditure lines use.
#include "JanelasManuais.h"

namespace qorb {
namespace janelas {

DescritorJanela unidOrc() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lei de Inclusão das Unidades Orçamentárias");
    d.tabela = QStringLiteral("TABUNIDADE");
    // Only "Alterar", "Confirmar" and "Fechar": the units belong to the accounting.
    d.incluir = false;
    d.excluir = false;
    d.edicaoNaGrade = true;
    d.esperaAoMostrar = true;
    // A cancel reads the units again.
    d.recarregar = true;
    d.grade = {
        ColunaGrade{QStringLiteral("CODLO"), QStringLiteral("Unid.Orçam."), false, {}},
        ColunaGrade{QStringLiteral("NOME"), QStringLiteral("Nome"), false, {}},
        ColunaGrade{QStringLiteral("LEI_NUMERO"), QStringLiteral("Lei"), true, {}},
        ColunaGrade{QStringLiteral("DT_LEI"), QStringLiteral("Data da Lei"), true, {}},
    };
    // "Confirmar" checks nothing.
    d.mensagens.gravado = QStringLiteral("Alteração efetuada com Sucesso!!!");
    d.mensagens.erroGravar = QStringLiteral("Erro ao Efetuar a Alteração!!!");
    d.mensagens.erroInformativo = true;
    return d;
}

} // namespace janelas
} // namespace qorb
