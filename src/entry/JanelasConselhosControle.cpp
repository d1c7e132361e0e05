// The council, social-security and internal-control windows.
#include "BaseDados.h"
#include "CamposJanela.h"
#include "Datapacket.h"
#include "Funcoes.h"
#include "JanelasManuais.h"
#include "Messages.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "TFrmLocaliza.h"
#include "TFrmManual.h"

#include <QDate>
#include <QFileInfo>

namespace qorb {
namespace janelas {
namespace {

const QStringList &tiposConselho() {
    static const QStringList l =
        itens({"01-Educação", "02-Fundef", "03-Merenda Escolar", "04-Saúde", "05-Previdência",
               "06-Assistência Social", "07-Direitos da criança e do adolescente", "08-Cultura",
               "09-Turismo", "10-Trânsito/Transportes", "11-Meio Ambiente", "12-Segurança",
               "13-Idoso", "14-Trabalho e emprego", "15-Habitação e Saneamento", "16-Fundeb"});
    return l;
}
const QStringList &naturezasConselho() {
    static const QStringList l =
        itens({"01-Fiscal", "02-Curador", "03-Administrativo", "04-Deliberativo"});
    return l;
}
const QStringList &meses() {
    static const QStringList l =
        itens({"01-Janeiro", "02-Fevereiro", "03-Março", "04-Abril", "05-Maio", "06-Junho",
               "07-Julho", "08-Agosto", "09-Setembro", "10-Outubro", "11-Novembro", "12-Dezembro"});
    return l;
}
const QStringList &tiposEntidade() {
    static const QStringList l = itens({"1-Prefeitura", "2-Câmara", "3-Previdência Social",
                                        "4-Assistência Social", "5-Educação/Ensino", "6-Saúde",
                                        "7-Água e Esgoto", "8-Consórcio", "9-Associação", ""});
    return l;
}

// The council's type, nature and start date, which the three council windows share.
std::vector<CampoJanela> camposConselho() {
    return {campoEntidade(),
            campo("Tipo de Conselho", "TIPO_CONSELHO", Controle::Lista, tiposConselho()),
            campo("Natureza", "NATUREZA", Controle::Lista, naturezasConselho()),
            campo("Data Inicio", "DATAINICIO", Controle::Data)};
}
std::vector<Checagem> checagensConselho() {
    return {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
            obrig("TIPO_CONSELHO", "Campo Tipo de Conselho Obrigatório!!!"),
            obrig("NATUREZA", "Campo Natureza Obrigatório!!!"),
            obrig("DATAINICIO", "Campo Data Obrigatório!!!")};
}

DescritorJanela previdencia(const char *cabecalho, const char *tabela) {
    DescritorJanela d;
    d.cabecalho = QString::fromUtf8(cabecalho);
    d.tabela = QString::fromLatin1(tabela);
    d.campos = {campoEntidade()};
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!")};
    return d;
}

} // namespace

DescritorJanela conselho() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento de Conselhos Municipais");
    d.tabela = QStringLiteral("TCEMT_CONSMUNIC");
    d.campos = camposConselho();
    d.campos.push_back(campo("Lei Número", "LEI_NUMERO"));
    d.campos.push_back(campo("Ano Lei", "ANOLEI"));
    d.checagens = checagensConselho();
    d.checagens.push_back(obrig("LEI_NUMERO", "Campo Lei Número Obrigatório!!!"));
    d.checagens.push_back(obrig("ANOLEI", "Campo Ano Lei Obrigatório!!!"));
    return d;
}

DescritorJanela conselhoMembro() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento de Membros do Conselho Municipal");
    d.tabela = QStringLiteral("TCEMT_CONSMEMBRO");
    d.campos = camposConselho();
    for (CampoJanela c :
         {campo("Documento", "NUMDOCUMENTO"), campo("CPF", "CPF"), campo("Nome", "NOME"),
          campo("Tipo de Membro", "TIPO_MEMBRO", Controle::Lista,
                itens({"1-Membro Designado", "2-Membro Representante", "3-Presidente"})),
          campo("Data Vingência", "DATAVIGENCIA", Controle::Data),
          campo("Representatividade", "REPRESENTATIVIDADE"),
          campo("Tipo Documento", "TIPODOCUMENTO", Controle::Lista,
                itens({"1-Decreto", "2-Portaria"})),
          campo("Data Documento", "DATADOCUMENTO", Controle::Data)})
        d.campos.push_back(c);
    d.checagens = checagensConselho();
    for (const Checagem &c :
         {obrig("NUMDOCUMENTO", "Campo Documento Obrigatório!!!"),
          obrig("CPF", "Campo CPF Obrigatório!!!"), obrig("NOME", "Campo Nome Obrigatório!!!"),
          obrig("TIPO_MEMBRO", "Campo Tipo de Membro Obrigatório!!!"),
          obrig("DATAVIGENCIA", "Campo Data de Vigência Obrigatório!!!"),
          obrig("REPRESENTATIVIDADE", "Campo Representatividade Obrigatório!!!"),
          obrig("TIPODOCUMENTO", "Campo Tipo de Documento Obrigatório!!!"),
          obrig("DATADOCUMENTO", "Campo Data do Documento Obrigatório!!!")})
        d.checagens.push_back(c);
    // Leaving the CPF: a number that fails its check digits is refused there.
    d.aoSair = [](TFrmManual &w, const QString &coluna) {
        if (coluna != QLatin1String("CPF") || w.faltando(coluna) ||
            ValidaCPF(w.textoControle(coluna)))
            return;
        ShowMessageEspecial(QStringLiteral("CPF Inválido!!!"), MsgKind::Custom, {MsgButton::Ok});
        w.focar(coluna);
    };
    return d;
}

DescritorJanela conselhoReuniao() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento de Reunião de Conselho");
    d.tabela = QStringLiteral("TCEMT_CONSREUNIAO");
    d.campos = camposConselho();
    d.campos.push_back(campo("Data da Reunião", "DATAREUNIAO", Controle::Data));
    d.campos.push_back(campo("Tipo Reunião", "TIPOREUNIAO", Controle::Lista,
                             itens({"1-Extraordinária", "2-Ordinárias"})));
    d.checagens = checagensConselho();
    d.checagens.push_back(obrig("DATAREUNIAO", "Campo Data da Reunião Obrigatório!!!"));
    d.checagens.push_back(obrig("TIPOREUNIAO", "Campo Tipo da Reunião Obrigatório!!!"));
    return d;
}

DescritorJanela prevBeneficio() {
    DescritorJanela d =
        previdencia("Lançamento da Tabela Previdência Beneficio", "TCEMT_PREVBENEFICIO");
    d.campos.push_back(
        campo("Tipo de Benefício", "TIPOBENEFICIO", Controle::Lista,
              itens({"01-Salário Família", "02-Salário Maternidade", "03-Auxilio Funderal",
                     "04-Auxílio Doença", "36-Auxílio Natalidade", "37-Auxílio Reclusão",
                     "38-Auxílio Creche", "39-Auxílio Invalidez", "40-Auxílio Acidente",
                     "41-Assistência Pré - Escolar"})));
    d.campos.push_back(campo("Lei Número", "LEI_NUMERO"));
    d.campos.push_back(campo("Ano Lei", "ANOLEI"));
    d.checagens.push_back(obrig("TIPOBENEFICIO", "Campo Tipo de Benefício Obrigatório!!!"));
    d.checagens.push_back(obrig("LEI_NUMERO", "Campo Lei Número Obrigatório!!!"));
    d.checagens.push_back(obrig("ANOLEI", "Campo Ano Lei Obrigatório!!!"));
    return d;
}

DescritorJanela prevContribuicao() {
    DescritorJanela d =
        previdencia("Lançamento de Aliquota de Contribuição", "TCEMT_PREVCONTRIBUICAO");
    d.campos.push_back(campo("Tipo de Contribuição", "TIPOCONTRIBUICAO", Controle::Lista,
                             itens({"1-Patronal", "2-Servidor", "3-Inativo", "4-Pensionista"})));
    d.campos.push_back(campo("Lei Número", "LEI_NUMERO"));
    d.campos.push_back(campo("Ano Lei", "ANOLEI"));
    d.campos.push_back(campo("Aliquota", "ALIQUOTA"));
    d.checagens.push_back(obrig("TIPOCONTRIBUICAO", "Campo Tipo de Contribuição Obrigatório!!!"));
    d.checagens.push_back(obrig("LEI_NUMERO", "Campo Lei Número Obrigatório!!!"));
    d.checagens.push_back(obrig("ANOLEI", "Campo Ano Lei Obrigatório!!!"));
    d.checagens.push_back(obrig("ALIQUOTA", "Campo Aliquota Obrigatório!!!"));
    return d;
}

DescritorJanela prevDespesa() {
    DescritorJanela d = previdencia("Lançamento de Despesa Realizadas", "TCEMT_PREVDESPESA");
    d.campos.push_back(
        campo("Tipo de Despesa", "TIPODESPESA", Controle::Lista,
              itens({"01-Proventos", "02-Pensões", "03-Outros Benef. Previdênciarios",
                     "04-Despesa Administrativa", "05-Despesa com Aplicações Financeiras",
                     "06-Serviço de Calculo Atuarial", "07-Consultoria e Assessoria Técnica",
                     "08-Alocação de Sistemas", "09-Contribuição de Reservas",
                     "10-Pagto. Pessoal Vinculados ao RPPS"})));
    d.campos.push_back(campo("Mês de Referência", "MES", Controle::Lista, meses()));
    d.campos.push_back(campo("Valor", "VALOR"));
    d.checagens.push_back(obrig("TIPODESPESA", "Campo Tipo de Despesa Obrigatório!!!"));
    d.checagens.push_back(obrig("MES", "Campo Mês de Referência Obrigatório!!!"));
    d.checagens.push_back(obrig("VALOR", "Campo Valor da Despesa Obrigatório!!!"));
    return d;
}

DescritorJanela prevFolha() {
    // The window has no heading of its own; it takes its menu entry's text.
    DescritorJanela d = previdencia("Folha Segurado", "TCEMT_PREVFOLHA");
    d.campos.push_back(campo("Tipo Entidade", "TIPOENTIDADE", Controle::Lista, tiposEntidade()));
    d.campos.push_back(campo("Tipo de Folha", "TIPORFOLHA", Controle::Lista,
                             itens({"1-Servidor", "2-Inativo", "3-Pensionista"})));
    d.campos.push_back(campo("Mês de Referência", "MES", Controle::Lista, meses()));
    d.campos.push_back(campo("Código da UG", "UGCODIGO"));
    d.campos.push_back(campo("Valor", "VALOR"));
    const auto col = [](const char *c, const char *t) {
        return ColunaGrade{QString::fromLatin1(c), QString::fromUtf8(t), false, {}};
    };
    d.grade = {col("EMPRESA", "Entidade"),           col("UGCODIGO", "UG"),
               col("TIPOENTIDADE", "Tipo Entidade"), col("TIPORFOLHA", "Tipo Folha"),
               col("MES", "Mês Referência"),         col("VALOR", "Valor")};
    d.checagens.push_back(obrig("TIPOENTIDADE", "Campo Tipo de Entidade Obrigatório!!!"));
    d.checagens.push_back(obrig("TIPORFOLHA", "Campo Tipo de Folha Obrigatório!!!"));
    d.checagens.push_back(obrig("MES", "Campo Mês de Referência Obrigatório!!!"));
    d.checagens.push_back(obrig("UGCODIGO", "Campo Código da UG Obrigatório!!!"));
    d.checagens.push_back(obrig("VALOR", "Campo Valor da Despesa Obrigatório!!!"));
    return d;
}

DescritorJanela prevRecurso() {
    DescritorJanela d = previdencia("Lançamento de Origem do Recurso", "TCEMT_PREVRECURSO");
    d.campos.push_back(campo("Tipo Entidade", "TIPOENTIDADE", Controle::Lista, tiposEntidade()));
    d.campos.push_back(
        campo("Tipo de Recurso", "TIPORECURSO", Controle::Lista,
              itens({"1-Servidor", "2-Patronal", "3-Aplicação Financeira",
                     "4-Recebimento Compensação Financeira", "5-Recebimento Multas e Juros de Mora",
                     "6-Parcelamento de Dívida"})));
    d.campos.push_back(campo("Mês de Referência", "MES", Controle::Lista, meses()));
    d.campos.push_back(campo("Data", "DATA", Controle::Data));
    d.campos.push_back(campo("Valor", "VALOR"));
    d.campos.push_back(campo("Código da UG", "UGCODIGO"));
    d.checagens.push_back(obrig("TIPOENTIDADE", "Campo Tipo de Entidade Obrigatório!!!"));
    d.checagens.push_back(obrig("TIPORECURSO", "Campo Tipo de Recurso Obrigatório!!!"));
    d.checagens.push_back(obrig("MES", "Campo Mês de Referência Obrigatório!!!"));
    d.checagens.push_back(obrig("DATA", "Campo Data Obrigatório!!!"));
    d.checagens.push_back(obrig("VALOR", "Campo Valor da Despesa Obrigatório!!!"));
    d.checagens.push_back(obrig("UGCODIGO", "Campo Código da UG Obrigatório!!!"));
    return d;
}
// "10 - Controle Interno" / "SCI".
DescritorJanela sci() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Controle Interno SCI");
    d.tabela = QStringLiteral("TCEMT_SCI");
    d.btnAltera = true;
    d.recarregar = true;
    const QString orgao = QStringLiteral("ORGAO");
    d.campos = {campoEntidade(),
                campo("Mês", "MES"),
                campo("Ano", "ANO"),
                campo("Implantado", "IMPLANTADO", Controle::Lista,
                      {QStringLiteral("SIM"), QStringLiteral("NÃO")}),
                campo("Lei", "LEI"),
                campo("Data Lei", "DTLEI", Controle::Data),
                campo("Orgão Central", "ORGAO", Controle::Opcoes,
                      {QStringLiteral("1 - Poder Executivo"),
                       QStringLiteral("2 - Poder Legislativo (sem subordinação às normas)"),
                       QStringLiteral("3 - Poder Legislativo (com subordinação às normas)")},
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})};
    d.legendas = {QStringLiteral("Mês/Ano: 99/ANO (Carga Inicial)"),
                  QStringLiteral("Mês/Ano: MÊS/ANO (Mensal)")};
    const auto implantado = [](TFrmManual &w) {
        return w.texto(QStringLiteral("IMPLANTADO")) == QLatin1String("SIM");
    };
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
                   obrig("MES", "Campo Mês Obrigatório!!!"),
                   obrig("ANO", "Campo Ano Obrigatório!!!"),
                   obrig("IMPLANTADO", "Campo Implantado Obrigatório!!!"),
                   obrigatorioSe(implantado, QStringLiteral("LEI"),
                                 QStringLiteral("Campo Lei Obrigatório!!!")),
                   obrigatorioSe(implantado, QStringLiteral("DTLEI"),
                                 QStringLiteral("Campo Data da Lei Obrigatório!!!"))};
    d.aoIncluir = [orgao](TFrmManual &w) {
        w.definir(orgao, QStringLiteral("1"));
        w.habilitar(orgao, true);
    };
    // Leaving (or choosing in) "Implantado": "NÃO" clears the central body and disables it.
    const auto implantadoMudou = [orgao](TFrmManual &w, const QString &coluna) {
        if (coluna != QLatin1String("IMPLANTADO"))
            return;
        if (w.textoControle(coluna) == QStringLiteral("NÃO")) {
            w.definir(orgao, QVariant());
            w.habilitar(orgao, false);
        } else {
            w.habilitar(orgao, true);
        }
    };
    d.aoSair = implantadoMudou;
    d.aoMudar = implantadoMudou;
    return d;
}

DescritorJanela ciNormas() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Cadatro de Controle Interno Normas");
    d.tabela = QStringLiteral("TCEMT_CINORMAS");
    d.btnAltera = true;
    d.recarregar = true;
    d.precisaPastaAplic = true;
    d.campos = {campoEntidade(), campo("Data Referência", "DATA_CADASTRO", Controle::Data),
                campoTabelaInterna("Sist.Administ.", "SADM", "T.I. SISTEMA ADMINISTRATIVO"),
                campo("Assunto/Norma", "ASSUNTO")};
    d.legendas = {QStringLiteral("Se Informar a Data em 01/01 o registro"),
                  QStringLiteral("será enviado na Carga Inicial")};
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
                   obrig("DATA_CADASTRO", "Campo Data de Cadastro Obrigatório!!!"),
                   obrig("SADM", "Campo Sistema Administrativo Obrigatório!!!"),
                   obrig("ASSUNTO", "Campo Assunto/Norma Obrigatório!!!")};
    return d;
}

DescritorJanela ciPlano() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Controle Interno Plano");
    d.tabela = QStringLiteral("TCEMT_CIPLANO");
    d.btnAltera = true;
    d.recarregar = true;
    d.precisaPastaAplic = true;
    d.campos = {campoEntidade(),
                campoTabelaInterna("Sist.Administ.", "SADM", "T.I. SISTEMA ADMINISTRATIVO"),
                campo("Mês", "MES"), campo("Ano", "ANO"), campo("Perc. Conclusão", "PERC")};
    d.legendas = {QStringLiteral("Mês/Ano: MÊS/ANO (Mensal)"),
                  QStringLiteral("Mês/Ano: 99/ANO (Carga Inicial)")};
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
                   obrig("SADM", "Campo Sistema Administrativo Obrigatório!!!"),
                   obrig("MES", "Campo Mês Obrigatório!!!"),
                   obrig("ANO", "Campo Ano Obrigatório!!!"),
                   obrig("PERC", "Campo Percentual Conclusão Obrigatório!!!")};
    return d;
}

} // namespace janelas
} // namespace qorb
