#include "ui/formularios/uModuloPadrao.h"

#include "persistence/database/zvTransacao.h"
#include "platform/Dialogos.h"
#include "platform/FuncoesUteis.h"
#include "platform/Log.h"
#include "session/dbDMConexao.h"
#include "ui/controles/DBControlesC.h"
#include "ui/formularios/UHistoricoPadrao.h"
#include "ui/formularios/UPesquisaPadrao.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"

#include <QWidget>

namespace zvui {

void TModulo::Registra(const QString& funcao, const std::exception& e, bool mostra) const
{
    zv::GravaLog(Modulo, Tabela, funcao, QString::fromUtf8(e.what()), mostra, false);
}

void Executa(const TModulo& m, const QString& funcao, const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        m.Registra(funcao, e);
    }
}

void ExibeHistorico(const TModulo& m, TDataSource* lista, const QString& expressaoRegistro, const QString& nomeRegistro,
                    const QString& rotuloRegistro, int tamanhoRegistro,
                    const std::function<std::unique_ptr<TFHistoricoPadrao>(TzvDataSet&)>& cria)
{
    TzvDataSet historico(&TDMConexao::Instancia().DBPostgres);
    MontaHistoricoRegistro(historico, m.Tabela, m.Chave, expressaoRegistro, nomeRegistro, rotuloRegistro, tamanhoRegistro);
    const std::unique_ptr<TFHistoricoPadrao> form = cria(historico);
    form->modulo = m.Modulo;
    TzvDataSet* l = lista ? lista->DataSet() : nullptr;
    form->CodigoSelecionado = l && l->Active() && !l->IsEmpty() ? l->FieldByName(m.Chave).AsInteger() : 0;
    form->exec();
}

void NovoRegistro(const TModulo& m, TzvDataSet& tabela)
{
    tabela.Close();
    tabela.ParamByName(m.Chave).SetAsInteger(0);
    tabela.Open();
    const int chave = ProximaChave(tabela, m.Tabela, m.Chave);
    tabela.Append();
    tabela.FieldByName(m.Chave).SetAsInteger(chave);
}

bool AbreRegistroDaLista(const TModulo& m, TzvDataSet& tabela, TDataSource* lista)
{
    TzvDataSet* l = lista ? lista->DataSet() : nullptr;
    if (!l || !l->Active() || l->IsEmpty()) {
        zv::ExibeMensagem(QStringLiteral("Não Existe Informação A Ser Alterada!"), zv::TAPressioneESC);
        return false;
    }
    tabela.Close();
    tabela.ParamByName(m.Chave).SetAsInteger(l->FieldByName(m.Chave).AsInteger());
    tabela.Open();
    tabela.Edit();
    return true;
}

bool GravaCadastro(const TModulo& m, TzvDataSet& tabela, QWidget* form, TDataSource* listaChamada, bool fechar,
                   const QString& campoExtra)
{
    if (!VerificaCamposObrigatorios(form))
        return false;
    if (!VerificaRegistroExistente(m.Tabela, m.Chave, campoExtra, form))
        return false;
    return Gravar(listaChamada, m.Modulo, m.Tabela, tabela, m.Chave, form, fechar);
}

void CancelaCadastro(const TModulo& m, TzvDataSet& tabela, QWidget* form)
{
    Cancelar(m.Modulo, m.Tabela, tabela, m.Chave);
    try {
        if (tabela.Active()) {
            tabela.Cancel();
            tabela.CancelUpdates();
        }
    } catch (const std::exception& e) {
        m.Registra(QStringLiteral("Cancelar"), e);
    }
    if (form)
        form->close();
}

void ExcluiRegistro(const TModulo& m, TzvDataSet& tabela, TDataSource* lista, const QString& mensagemFalha,
                    const std::function<void()>& naTransacao)
{
    TzvDataSet* l = lista ? lista->DataSet() : nullptr;
    if (!l || !l->Active() || l->IsEmpty()) {
        zv::ExibeMensagem(QStringLiteral("Não Existe Informação A Ser Excluída!"), zv::TAPressioneESC);
        return;
    }
    if (!zv::ExibeMensagem(QStringLiteral("Deseja Excluir O Registro Selecionado?"), zv::TASimNao))
        return;
    try {
        const int chave = l->FieldByName(m.Chave).AsInteger();
        tabela.Close();
        tabela.ParamByName(m.Chave).SetAsInteger(chave);
        tabela.Open();
        {
            TzvTransacao transacao(*tabela.Connection(), TzvTransacao::Participante);
            GravaHistoricoRegistro(tabela, m.Modulo, m.Tabela, chave, 0, 2);
            tabela.Delete();
            tabela.ApplyUpdates();
            if (naTransacao)
                naTransacao();
            transacao.Commit();
        }
        AtualizaSequencia(m.Tabela, m.Chave);
        l->Prior();
        const Variant anterior = l->IsEmpty() ? Variant::Null() : l->FieldByName(m.Chave).Value();
        l->Refresh();
        if (!anterior.IsNullOrEmpty())
            l->Locate(m.Chave, anterior);
    } catch (const std::exception& e) {
        if (tabela.Active())
            tabela.CancelUpdates();
        m.Registra(QStringLiteral("Excluir"), e, false);
        zv::ExibeMensagem(mensagemFalha, zv::TAPressioneESC);
    }
}

void ListaLookup(TzvDataSet& lista, TDataSource* fonteLista, TDBLookupComboBoxC* combo, const QString& campoLista,
                 const QString& campoChave)
{
    if (lista.Active())
        lista.Refresh();
    else
        lista.Open();
    combo->SetListSource(fonteLista, campoLista, campoChave);
    const TField* f = combo->Campo();
    combo->setEnabled(!(f && f->ReadOnly));
}

void PesquisaNaLista(const TModulo& m, TFPesquisaPadrao& form, TDataSource* lista)
{
    form.ListaChamada = lista;
    form.CampoCodigo = m.Chave;
    form.Modulo = m.Modulo;
    form.exec();
    PesquisaPadrao(m.Chave, form.codigo, lista);
}

void PesquisaNoLookup(const TModulo& m, TFPesquisaPadrao& form, TDBLookupComboBoxC* combo)
{
    if (const TField* f = combo->Campo(); f && f->ReadOnly)
        return;
    form.CampoCodigo = m.Chave;
    form.Modulo = m.Modulo;
    form.exec();
    PesquisaPadrao(form.codigo, combo);
}

} // namespace zvui
