// The value-entry windows of the tax and control annexes: tax executions (XXIII), fiscal
// benefits and their beneficiaries (XXIV, XXV), special account audits started and concluded
// (XXIX, XXX) and the justifications for documents not sent (XLII).
#include "Funcoes.h"
#include "JanelasDigitacao.h"
#include "Messages.h"
#include "TFrmManual.h"

namespace qorb::digitacao {
namespace {

// Every fiscal annex requires the entity with the same message, so the check is built in one
// place.
Checagem entidadeObrigatoria() {
    return obrig("ENTIDADE", "Campo Entidade Obrigatório!");
}

// The CPF typed has valid check digits (an empty one is left to the required-field check).
bool cpfInvalido(TFrmManual &w) {
    // Only a CPF that is present and fails ValidaCPF counts as invalid. An empty box returns false
    // here, so the required-field check is the one that reports it.
    return !w.faltando(QStringLiteral("CPF")) && !ValidaCPF(w.textoControle(QStringLiteral("CPF")));
}

// The save check and the warning on leaving the box share this text, so both say the same thing.
const QString kCpfInvalido = QStringLiteral("CPF do responsável Inválido!");

} // namespace

DescritorJanela anexoXXIII() {
    // Gives the heading and the annex table. grade below reads the descriptor's own table, so the
    // entity, month and year lead the grid only where TCEMT_ANX_XXIII has them.
    DescritorJanela d = base("Digitação do Anexo XXIII", "TCEMT_ANX_XXIII");
    d.campos = {campoMes(),
                campoEntidadeAnexo(),
                campo("Processo", "PROCESSO"),
                campo("Nome do Executado", "EXCECUTADO"),
                campo("Valor R$", "VALOR"),
                campo("Situação", "SITUACAO")};
    // Each entry is "COLUMN=heading" and the grid keeps the listed order. For example,
    // "VALOR=Valor R$" shows column VALOR under "Valor R$" in the amount pattern "#,0.00;-#,0.00".
    d.grade = grade(*d.tabelaPropria, {"PROCESSO=Processo", "EXCECUTADO=Nome do Executado",
                                       "VALOR=Valor R$", "SITUACAO=Situação"});
    // The list is assigned from checagensMes and then appended to, so the month's two checks come
    // before the entity and the other fields.
    d.checagens = checagensMes();
    d.checagens.push_back(entidadeObrigatoria());
    d.checagens.push_back(obrig("PROCESSO", "Campo Processo Obrigatório!"));
    d.checagens.push_back(obrig("EXCECUTADO", "Campo Nome do Executado Obrigatório!"));
    d.checagens.push_back(obrig("VALOR", "Campo Valor Obrigatório!"));
    d.checagens.push_back(obrig("SITUACAO", "Campo Situação Obrigatório!"));
    return d;
}

DescritorJanela anexoXXIV() {
    DescritorJanela d = base("Digitação do Anexo XXIV", "TCEMT_ANX_XXIV");
    // There is no month field here. base sets the month and year on "Confirmar" only when the
    // table has them.
    d.campos = {campoEntidadeAnexo(),
                campo("Lei", "LEI"),
                campo("Data Lei", "DATA", Controle::Data),
                campo("Vigência", "VIGENCIA", Controle::Data),
                campo("Segmento", "SEGMENTO"),
                campo("Valor", "VALOR"),
                campo("Tipo Benefício", "TIPOBENEFICIO"),
                campo("Finalidade", "FINALIDADE")};
    d.grade = grade(*d.tabelaPropria,
                    {"LEI=Lei", "DATA=Data Lei", "VIGENCIA=Vigência", "SEGMENTO=Segmento",
                     "VALOR=Valor", "TIPOBENEFICIO=Tipo Benefício", "FINALIDADE=Finalidade"});
    // The two dates use obrigData because the date box may hold only its pattern. The value stored
    // in the row decides whether they were filled.
    d.checagens = {entidadeObrigatoria(),
                   obrig("LEI", "Campo Lei Obrigatório!"),
                   obrigData("DATA", "Campo Data da Lei Obrigatório!"),
                   obrigData("VIGENCIA", "Campo Vigência Obrigatório!"),
                   obrig("SEGMENTO", "Campo Segmento Obrigatório!"),
                   obrig("VALOR", "Campo Valor Obrigatório!"),
                   obrig("TIPOBENEFICIO", "Campo Tipo Benefício Obrigatório!"),
                   obrig("FINALIDADE", "Campo Finalidade Obrigatório!")};
    return d;
}

DescritorJanela anexoXXV() {
    DescritorJanela d = base("Digitação do Anexo XXV", "TCEMT_ANX_XXV");
    d.campos = {campoEntidadeAnexo(), campo("Empresa Cadastrada", "EMPRESA"), campo("Lei", "LEI"),
                campo("Data Lei", "DATA", Controle::Data),
                campo("Vigência", "VIGENCIA", Controle::Data)};
    // The grid follows the fields, with the company shown first.
    d.grade = grade(*d.tabelaPropria, {"EMPRESA=Empresa Cadastrada", "LEI=Lei", "DATA=Data Lei",
                                       "VIGENCIA=Vigência"});
    d.checagens = {entidadeObrigatoria(), obrig("LEI", "Campo Lei Obrigatório!"),
                   obrigData("DATA", "Campo Data da Lei Obrigatório!"),
                   obrigData("VIGENCIA", "Campo Vigência Obrigatório!"),
                   // The beneficiary company, under the entity's message.
                   obrig("EMPRESA", "Campo Entidade Obrigatório!")};
    return d;
}

DescritorJanela anexoXXIX() {
    DescritorJanela d = base("Digitação do Anexo XXIX", "TCEMT_ANX_XXIX");
    // Unlike XXIV and XXV, this window's date is checked with obrig rather than obrigData.
    d.campos = {campoEntidadeAnexo(), campo("Data Proc.", "DATA", Controle::Data),
                campo("Processo", "PROCESSO"), campo("Responsável", "RESPONSAVEL"),
                campo("Motivo", "MOTIVO")};
    d.grade = grade(*d.tabelaPropria, {"DATA=Data Proc.", "PROCESSO=Processo",
                                       "RESPONSAVEL=Responsável", "MOTIVO=Motivo"});
    d.checagens = {entidadeObrigatoria(), obrig("DATA", "Campo Data Obrigatório!"),
                   obrig("PROCESSO", "Campo Processo Obrigatório!"),
                   obrig("RESPONSAVEL", "Campo Responsável Obrigatório!"),
                   obrig("MOTIVO", "Campo Motivo Obrigatório!")};
    return d;
}

DescritorJanela anexoXXX() {
    DescritorJanela d = base("Digitação do Anexo XXX", "TCEMT_ANX_XXX");
    // The month comes first, as in XXIII and XLII, because the table keeps one set of rows per
    // month.
    d.campos = {campoMes(),
                campoEntidadeAnexo(),
                campo("Período das Contas", "PERIODO"),
                campo("Processo", "PROCESSO"),
                campo("Motivo", "MOTIVO"),
                campo("Responsável", "RESPONSAVEL"),
                campo("CPF", "CPF"),
                campo("Endereço Responsável", "ENDRESP"),
                campo("Valor ", "VALOR"),
                campo("Processo TCE", "PROCESSO_TCE"),
                campo("Conclusão", "CONCLUSAO")};
    // The grid puts PROCESSO before PERIODO, which is not the order of the fields above.
    d.grade = grade(*d.tabelaPropria,
                    {"PROCESSO=Processo", "PERIODO=Período das Contas", "MOTIVO=Motivo",
                     "RESPONSAVEL=Responsável", "CPF=CPF", "ENDRESP=Endereço Responsável",
                     "VALOR=Valor", "PROCESSO_TCE=Processo TCE", "CONCLUSAO=Conclusão"});
    d.checagens = checagensMes();
    d.checagens.push_back(entidadeObrigatoria());
    d.checagens.push_back(obrig("PROCESSO", "Campo Processo Obrigatório!"));
    d.checagens.push_back(obrig("PERIODO", "Campo Período das Contas Obrigatório!"));
    d.checagens.push_back(obrig("RESPONSAVEL", "Campo Responsável Obrigatório!"));
    // The required CPF check comes before the check-digit check, so an empty CPF gets the
    // "Obrigatório" message.
    d.checagens.push_back(obrig("CPF", "Campo CPF do Responsável Obrigatório!"));
    // A CPF with wrong check digits is never saved, even when the box was never left.
    d.checagens.push_back({QStringLiteral("CPF"), kCpfInvalido, cpfInvalido});
    // Runs each time a field is left and reacts only to CPF. An empty CPF, or one whose check
    // digits pass, returns at once.
    d.aoSair = [](TFrmManual &w, const QString &coluna) {
        if (coluna != QLatin1String("CPF") || !cpfInvalido(w))
            return;
        // Warns with the same text the save check would use.
        ShowMessageEspecial(kCpfInvalido, MsgKind::Warning, {MsgButton::Ok},
                            QStringLiteral("Atenção"));
        // Focus goes back to CPF, so the user corrects it before moving on. The save check still
        // catches the CPF if the box is skipped.
        w.focar(QStringLiteral("CPF"));
    };
    return d;
}

DescritorJanela anexoXLII() {
    DescritorJanela d = base("Digitação do Anexo XLII", "TCEMT_ANX_XLII");
    // MOTIVO is a memo because the reason a document is missing may run to several lines.
    d.campos = {campoMes(), campoEntidadeAnexo(), campo("Item", "N_ITEM"),
                campo("Documento", "DOCUMENTO"),
                campo("Motivo Ausência", "MOTIVO", Controle::Memo)};
    d.grade =
        grade(*d.tabelaPropria, {"N_ITEM=Item", "DOCUMENTO=Documento", "MOTIVO=Motivo Ausência"});
    // Same order as XXIII: the month checks first, then the entity, then the item, the document
    // and the reason.
    d.checagens = checagensMes();
    d.checagens.push_back(entidadeObrigatoria());
    d.checagens.push_back(obrig("N_ITEM", "Campo Item Obrigatório!"));
    d.checagens.push_back(obrig("DOCUMENTO", "Campo Documento Obrigatório!"));
    d.checagens.push_back(obrig("MOTIVO", "Campo Motivo Obrigatório!"));
    return d;
}

} // namespace qorb::digitacao
