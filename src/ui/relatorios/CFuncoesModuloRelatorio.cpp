#include "ui/relatorios/CFuncoesModuloRelatorio.h"
#include "ui/relatorios/CFuncoesModuloRelatorioComum.h"


#include "persistence/database/zvTransacao.h"
#include "platform/Dialogos.h"
#include "platform/FuncoesUteis.h"
#include "platform/Log.h"
#include "platform/Processos.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"
#include "session/dbDMConexao.h"
#include "ui/controles/DBGridC.h"
#include "ui/controles/EditFiltroC.h"
#include "ui/relatorios/dbDMRelatorio.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"
#include "ui/formularios/uModuloPadrao.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace CFuncoesModuloRelatorio {
std::function<void(TRelatorioBandas&)> DestinoRelatorio = [](TRelatorioBandas& r) { r.Visualiza(); };
QPointer<TDBGridC> GradeModulo;
QPointer<TFListaRelatorio> FListaRelatorio;
QPointer<TFPesquisaRelatorio> FPesquisaRelatorio;
QPointer<TFCadastroRelatorio> FCadastroRelatorio;
QPointer<TFCadastroCampoCalculado> FCadastroCampoCalculado;
QPointer<TFCadastroFiltro> FCadastroFiltro;
QPointer<TFCadastroOrdenacaoRelatorio> FCadastroOrdenacaoRelatorio;
QPointer<TFFiltroRelatorio> FFiltroRelatorio;
QPointer<TFSelecionaOrientacao> FSelecionaOrientacao;
} // namespace CFuncoesModuloRelatorio

using namespace CFuncoesModuloRelatorio;
using namespace CFuncoesModuloRelatorio::comum;

namespace {

const QString MensagemRelatorioFabricante =
    QStringLiteral("Relatório Elaborado Pela Ferivon, Caso Seja Necessário Altera-lo Entre em Contato Com o Suporte!");

const zvui::TModulo ModRelatorio{NomeModulo, QStringLiteral("relatorio"), QStringLiteral("codrelatorio")};
const zvui::TModulo ModCampo{NomeModulo, QStringLiteral("relatoriocampo"), QStringLiteral("codrelatoriocampo")};
const zvui::TModulo ModFiltro{NomeModulo, QStringLiteral("relatoriofiltro"), QStringLiteral("codrelatoriofiltro")};
const zvui::TModulo ModOrdenacao{NomeModulo, QStringLiteral("relatorioordenacao"), QStringLiteral("codrelatorioordenacao")};

// A new child row (column, filter, sort key) of a report, already tied to it.
TzvDataSet& NovoFilho(TzvDataSet& tab, const zvui::TModulo& m, int codRelatorio)
{
    tab.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
    zvui::NovoRegistro(m, tab);
    tab.FieldByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
    return tab;
}

// Opens for editing the child row the list stands on.
bool AbreFilho(TzvDataSet& tab, const zvui::TModulo& m, TDataSource* lista, int codRelatorio)
{
    tab.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
    return zvui::AbreRegistroDaLista(m, tab, lista);
}

// A statement over the columns of the report the list shows; the list then shows what it did.
void ExecutaNosCampos(TDataSource* lista, const QString& sql)
{
    DM().Executa(sql, ChaveDaLista(lista, QStringLiteral("codrelatorio")));
    lista->DataSet()->Refresh();
}

// Moves a column or sort key one place: its neighbour's position changes the other way.
void Move(TDataSource* lista, const QString& tabela, const QString& chave, bool sobe)
{
    TzvDataSet* l = lista ? lista->DataSet() : nullptr;
    if (!l || !l->Active() || l->IsEmpty())
        return;
    if (sobe ? l->RecNo() <= 1 : l->RecNo() >= l->RecordCount())
        return;
    const int cod = l->FieldByName(chave).AsInteger();
    const int rel = l->FieldByName(QStringLiteral("codrelatorio")).AsInteger();
    const int pos = l->FieldByName(QStringLiteral("posicao")).AsInteger();
    TzvConexao& c = *l->Connection();
    TzvTransacao t(c, TzvTransacao::Participante);
    TzvDataSet q(&c);
    q.SetSQL(QStringLiteral("update %1 set posicao = posicao %2 1 where codrelatorio = :codrelatorio and posicao = :posicao")
                 .arg(tabela, sobe ? QStringLiteral("+") : QStringLiteral("-")));
    q.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(rel);
    q.ParamByName(QStringLiteral("posicao")).SetAsInteger(sobe ? pos - 1 : pos + 1);
    q.ExecSQL();
    q.SetSQL(QStringLiteral("update %1 set posicao = posicao %2 1 where %3 = :codigo").arg(tabela, sobe ? QStringLiteral("-") : QStringLiteral("+"), chave));
    q.ParamByName(QStringLiteral("codigo")).SetAsInteger(cod);
    q.ExecSQL();
    t.Commit();
    l->Refresh();
    l->Locate(chave, Variant(cod));
}

// The deletion of a child row (column, filter, sort key) of a report.
void ExcluiFilho(TDataSource* lista, TzvDataSet& tab, const zvui::TModulo& m, int codRelatorio, const QString& funcao,
                 const QString& mensagemFalha)
{
    TzvDataSet* l = lista ? lista->DataSet() : nullptr;
    if (!l || !l->Active() || l->IsEmpty()) {
        zv::ExibeMensagem(QStringLiteral("Não Existe Informação A Ser Excluída!"), zv::TAPressioneESC);
        return;
    }
    if (!zv::ExibeMensagem(QStringLiteral("Deseja Excluir O Registro Selecionado?"), zv::TASimNao))
        return;
    try {
        if (l->State() == dsEdit || l->State() == dsInsert)
            l->Post();
        const int cod = l->FieldByName(m.Chave).AsInteger();
        tab.Close();
        tab.ParamByName(m.Chave).SetAsInteger(cod);
        tab.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
        tab.Open();
        tab.Delete();
        tab.ApplyUpdates();
        AtualizaSequencia(m.Tabela, m.Chave);
        l->Prior();
        const Variant anterior = l->IsEmpty() ? Variant::Null() : l->FieldByName(m.Chave).Value();
        l->Refresh();
        if (!anterior.IsNullOrEmpty())
            l->Locate(m.Chave, anterior);
    } catch (const std::exception& e) {
        tab.CancelUpdates();
        Registra(m.Tabela, funcao, e, false);
        zv::ExibeMensagem(mensagemFalha, zv::TAPressioneESC);
    }
}

// Stores a child register (column, filter, sort key) and puts its list on the stored row.
bool GravaFilho(TDataSource* lista, TzvDataSet& tab, const zvui::TModulo& m, QWidget* form)
{
    if (tab.State() == dsEdit || tab.State() == dsInsert || tab.UpdatesPending())
        tab.ApplyUpdates();
    const int cod = tab.FieldByName(m.Chave).AsInteger();
    if (TzvDataSet* l = lista ? lista->DataSet() : nullptr; l && l->Active()) {
        l->Refresh();
        l->Locate(m.Chave, Variant(cod));
    }
    zv::ExibeMensagem(QStringLiteral("Operação realizada com sucesso!"), zv::TAPressioneESC);
    if (form)
        form->close();
    return true;
}

void CancelaFilho(TzvDataSet& tab, const zvui::TModulo& m, QWidget* form)
{
    if (tab.State() == dsInsert)
        AtualizaSequencia(m.Tabela, m.Chave);
    tab.Cancel();
    tab.CancelUpdates();
    zv::ExibeMensagem(QStringLiteral("Operação Cancelada Com Sucesso!"), zv::TAPressioneESC);
    if (form)
        form->close();
}

} // namespace

// --- actions ----------------------------------------------------------------------------------------------
namespace CFuncoesModuloRelatorio {

void CriarDMRelatorio()
{
    if (!TDMRelatorio::DMRelatorio)
        TDMRelatorio::DMRelatorio = std::make_unique<TDMRelatorio>();
}

void ChamaListaRelatorio(const QString& Modulo, TDBGridC* Grid)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("ChamaListaRelatorio"), [&] {
        CriarDMRelatorio();
        zvui::UsaForm(FListaRelatorio, [&](TFListaRelatorio& form) {
            form.Parametros[0] = {QStringLiteral("modulo"), Modulo};
            form.ModuloRelatorio = Modulo;
            form.DGListaModulo = Grid;
            GradeModulo = Grid;
            form.Modulo = NomeModulo;
            form.exec();
        });
    });
}

void PesquisaRelatorio(TDataSource* Lista, const QString& Modulo, TDBGridC* Grid)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("PesquisaRelatorio"), [&] {
        CriarDMRelatorio();
        zvui::UsaForm(FPesquisaRelatorio, [&](TFPesquisaRelatorio& form) {
            form.ListaChamada = Lista;
            form.CampoCodigo = QStringLiteral("codrelatorio");
            form.Modulo = NomeModulo;
            form.ModuloRelatorio = Modulo;
            form.DGListaModulo = Grid;
            form.Parametros[0] = {QStringLiteral("modulo"), Modulo};
            form.exec();
            PesquisaPadrao(QStringLiteral("codrelatorio"), form.codigo, Lista);
        });
    });
}

void ChamaCadastroRelatorio(TDataSource* Lista, TDBGridC* Grid)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("ChamaCadastroRelatorio"), [&] {
        CriarDMRelatorio();
        zvui::UsaForm(FCadastroRelatorio, [&](TFCadastroRelatorio& form) {
            form.ListaChamada = Lista;
            form.DGListaModulo = Grid;
            form.exec();
        });
    });
}

template <class TForm>
void ChamaFilho(TDataSource* Lista, int CodRelatorio, TzvDataSet& picker, QPointer<TForm>& global, const QString& tabela,
                const QString& funcao)
{
    Protegido(tabela, funcao, [&] {
        CriarDMRelatorio();
        Reabre(picker, CodRelatorio);
        zvui::UsaForm(global, [&](TForm& form) {
            form.ListaChamada = Lista;
            form.CodigoPai = CodRelatorio;
            form.CampoPai = QStringLiteral("codrelatorio");
            form.exec();
        });
    });
}

void ChamaCadastroCampoCalculado(TDataSource* Lista, int CodRelatorio)
{
    ChamaFilho(Lista, CodRelatorio, DM().QListaCampoCalcular, FCadastroCampoCalculado, QStringLiteral("relatorio"),
               QStringLiteral("ChamaCadastroCampoCalculado"));
}

void ChamaCadastroFiltro(TDataSource* Lista, int CodRelatorio)
{
    ChamaFilho(Lista, CodRelatorio, DM().QListaCamposFiltro, FCadastroFiltro, QStringLiteral("relatoriofiltro"),
               QStringLiteral("ChamaCadastroFiltro"));
}

void ChamaCadastroOrdenacaoRelatorio(TDataSource* Lista, int CodRelatorio)
{
    ChamaFilho(Lista, CodRelatorio, DM().QListaCamposOrdenacao, FCadastroOrdenacaoRelatorio, QStringLiteral("relatorioordenacao"),
               QStringLiteral("ChamaCadastroOrdenacaoRelatorio"));
}

void AbreDadosRelatorio(int CodRelatorio)
{
    Reabre(DM().TabCampo, CodRelatorio);
    Reabre(DM().QListaFiltro, CodRelatorio);
    Reabre(DM().QListaOrdenacao, CodRelatorio);
}

void CarregaCamposRelatorio(int CodRelatorio, TDBGridC* Grid)
{
    TzvDataSet& t = DM().TabCampo;
    if (t.Active())
        t.Cancel();
    ExcluirCampos(CodRelatorio);
    Reabre(t, CodRelatorio);
    TzvDataSet* ds = Grid ? Grid->DataSet() : nullptr;
    if (Grid)
        for (size_t i = 0; i < Grid->Columns().size(); ++i) {
            const TColumn& c = Grid->Columns()[i];
            const TField* f = ds ? ds->FindField(c.FieldName) : nullptr;
            t.Append();
            t.FieldByName(QStringLiteral("codrelatorio")).SetAsInteger(CodRelatorio);
            t.FieldByName(QStringLiteral("campo")).SetAsString(c.FieldName);
            t.FieldByName(QStringLiteral("caption")).SetAsString(f ? f->DisplayLabel : c.Titulo);
            t.FieldByName(QStringLiteral("posicao")).SetAsInteger(static_cast<int>(i));
            t.FieldByName(QStringLiteral("visivel")).SetAsBoolean(c.Visivel);
            t.FieldByName(QStringLiteral("largura")).SetAsFloat(Grid->columnWidth(static_cast<int>(i)) > 0 ? Grid->columnWidth(static_cast<int>(i)) : c.Largura);
            t.FieldByName(QStringLiteral("tipocampo")).SetAsString(f ? f->ClassName() : QString());
            if (f && f->DataType() == ftCurrency)
                t.FieldByName(QStringLiteral("formato")).SetAsString(QStringLiteral("R$ 2 Casas Decimais"));
            t.Post();
        }
    t.First();
}

void RelatorioNovo(TDataSource* Lista, const QString& Modulo, TDBGridC* Grid)
{
    try {
        CriarDMRelatorio();
        TzvDataSet& t = DM().TabRelatorio;
        zvui::NovoRegistro(ModRelatorio, t);
        t.FieldByName(QStringLiteral("modulo")).SetAsString(Modulo);
        const int cod = t.FieldByName(QStringLiteral("codrelatorio")).AsInteger();
        AbreDadosRelatorio(cod);
        CarregaCamposRelatorio(cod, Grid);
        ChamaCadastroRelatorio(Lista, Grid);
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("RelatorioNovo"), e);
    }
}

void RelatorioAlterar(TDataSource* Lista, TDBGridC* Grid)
{
    try {
        CriarDMRelatorio();
        TzvDataSet* l = Lista ? Lista->DataSet() : nullptr;
        if (!l || !l->Active() || l->IsEmpty()) {
            zv::ExibeMensagem(QStringLiteral("Não Existe Informação A Ser Alterada!"), zv::TAPressioneESC);
            return;
        }
        TzvDataSet& t = DM().TabRelatorio;
        Reabre(t, l->FieldByName(QStringLiteral("codrelatorio")).AsInteger());
        AbreDadosRelatorio(t.FieldByName(QStringLiteral("codrelatorio")).AsInteger());
        if (t.FieldByName(QStringLiteral("numerorelatorio")).AsInteger() > 0) {
            zv::ExibeMensagem(MensagemRelatorioFabricante, zv::TAPressioneESC);
            return;
        }
        t.Edit();
        ChamaCadastroRelatorio(Lista, Grid);
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("RelatorioAlterar"), e);
    }
}

void RelatorioGravar(TDataSource* Lista)
{
    try {
        TzvDataSet& campos = DM().TabCampo;
        if (campos.State() == dsEdit || campos.State() == dsInsert)
            campos.Post();
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("RelatorioGravar"), e);
        return;
    }
    Gravar(Lista, NomeModulo, QStringLiteral("relatorio"), DM().TabRelatorio, QStringLiteral("codrelatorio"), FCadastroRelatorio, true);
}

void RelatorioCancelar()
{
    try {
        TzvDataSet& t = DM().TabRelatorio;
        if (t.State() == dsInsert) {
            const int cod = t.FieldByName(QStringLiteral("codrelatorio")).AsInteger();
            ExcluirCampos(cod);
            ExcluirFiltros(cod);
            ExcluirOrdenacoes(cod);
            AtualizaSequencia(QStringLiteral("relatorio"), QStringLiteral("codrelatorio"));
        }
        t.Cancel();
        t.CancelUpdates();
        zv::ExibeMensagem(QStringLiteral("Operação Cancelada Com Sucesso!"), zv::TAPressioneESC);
        if (FCadastroRelatorio)
            FCadastroRelatorio->close();
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("RelatorioCancelar"), e);
    }
}

void RelatorioExcluir(TDataSource* Lista)
{
    CriarDMRelatorio();
    TzvDataSet* l = Lista ? Lista->DataSet() : nullptr;
    if (l && l->Active() && !l->IsEmpty() && l->FieldByName(QStringLiteral("numerorelatorio")).AsInteger() > 0) {
        zv::ExibeMensagem(MensagemRelatorioFabricante, zv::TAPressioneESC);
        return;
    }
    const int cod = l && l->Active() && !l->IsEmpty() ? l->FieldByName(QStringLiteral("codrelatorio")).AsInteger() : 0;
    zvui::ExcluiRegistro(ModRelatorio, DM().TabRelatorio, Lista,
                         QStringLiteral("Não Foi Possível Excluir o Registro Selecionado!"), [cod] {
                             ExcluirCampos(cod);
                             ExcluirFiltros(cod);
                             ExcluirOrdenacoes(cod);
                         });
}

void ExcluirCampos(int CodRelatorio)
{
    DM().Executa(QStringLiteral("delete from relatoriocampo where codrelatorio =:codrelatorio"), CodRelatorio);
}

void ExcluirFiltros(int CodRelatorio)
{
    DM().Executa(QStringLiteral("delete from relatoriofiltro where codrelatorio =:codrelatorio"), CodRelatorio);
}

void ExcluirOrdenacoes(int CodRelatorio)
{
    DM().Executa(QStringLiteral("delete from relatorioordenacao where codrelatorio =:codrelatorio"), CodRelatorio);
}

void MarcarTodos(TDataSource* Lista)
{
    ExecutaNosCampos(Lista, QStringLiteral("update relatoriocampo set visivel = true where codrelatorio =:codrelatorio"));
}

void DesmarcarTodos(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("DesmarcarTodos"),
              [&] { ExecutaNosCampos(Lista, QStringLiteral("update relatoriocampo set visivel = false where codrelatorio =:codrelatorio")); });
}

void ExcluirNaoMarcados(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("ExcluirNaoMarcados"), [&] {
        ExecutaNosCampos(Lista, QStringLiteral("delete from relatoriocampo where codrelatorio =:codrelatorio and visivel = false"));
    });
}

void SobeCampo(TDataSource* Lista)
{
    Move(Lista, QStringLiteral("relatoriocampo"), QStringLiteral("codrelatoriocampo"), true);
}

void DesceCampo(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("DesceCampo"),
              [&] { Move(Lista, QStringLiteral("relatoriocampo"), QStringLiteral("codrelatoriocampo"), false); });
}

void SobeOrdenacao(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("SobeOrdenacao"),
              [&] { Move(Lista, QStringLiteral("relatorioordenacao"), QStringLiteral("codrelatorioordenacao"), true); });
}

void DesceOrdenacao(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("DesceOrdenacao"),
              [&] { Move(Lista, QStringLiteral("relatorioordenacao"), QStringLiteral("codrelatorioordenacao"), false); });
}

void CampoCalculadoNovo(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("RelatorioCampo"), QStringLiteral("CampoCalculadoNovo"), [&] {
        CriarDMRelatorio();
        TzvDataSet& t = NovoFilho(DM().TabCampoCalculado, ModCampo, CodRelatorio);
        t.FieldByName(QStringLiteral("tipocampo")).SetAsString(QStringLiteral("Calculado"));
        t.FieldByName(QStringLiteral("largura")).SetAsInteger(65);
        t.FieldByName(QStringLiteral("posicao")).SetAsInteger(DM().ProximaPosicao(QStringLiteral("relatoriocampo"), CodRelatorio));
        ChamaCadastroCampoCalculado(Lista, CodRelatorio);
    });
}

void CampoCalculadoAlterar(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("RelatorioCampo"), QStringLiteral("CampoCalculadoAlterar"), [&] {
        CriarDMRelatorio();
        TzvDataSet* l = Lista ? Lista->DataSet() : nullptr;
        if (!l || !l->Active() || l->IsEmpty() || l->FieldByName(QStringLiteral("tipocampo")).AsString() != QLatin1String("Calculado")) {
            zv::ExibeMensagem(QStringLiteral("Apenas Campo Calculado Pode Ser Alterado!"), zv::TAPressioneESC);
            return;
        }
        if (AbreFilho(DM().TabCampoCalculado, ModCampo, Lista, CodRelatorio))
            ChamaCadastroCampoCalculado(Lista, CodRelatorio);
    });
}

void CampoCalculadoExcluir(TDataSource* Lista, int CodRelatorio)
{
    CriarDMRelatorio();
    ExcluiFilho(Lista, DM().TabCampoCalculado, ModCampo, CodRelatorio, QStringLiteral("CampoCalculadoExcluir"),
                QStringLiteral("Não Foi Possível Excluir O Registro Selecionado!"));
}

void CampoCalculadoGravar(TDataSource* Lista)
{
    Protegido(QStringLiteral("RelatorioCampo"), QStringLiteral("CampoCalculadoGravar"),
              [&] { GravaFilho(Lista, DM().TabCampoCalculado, ModCampo, FCadastroCampoCalculado); });
}

void CampoCalculadoCancelar()
{
    Protegido(QStringLiteral("relatoriocampo"), QStringLiteral("CampoCalculadoCancelar"),
              [] { CancelaFilho(DM().TabCampoCalculado, ModCampo, FCadastroCampoCalculado); });
}

void FiltroNovo(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("RelatorioFiltro"), QStringLiteral("FiltroNovo"), [&] {
        CriarDMRelatorio();
        NovoFilho(DM().TabFiltro, ModFiltro, CodRelatorio);
        ChamaCadastroFiltro(Lista, CodRelatorio);
    });
}

void FiltroAlterar(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("RelatorioFiltro"), QStringLiteral("FiltroAlterar"), [&] {
        CriarDMRelatorio();
        if (AbreFilho(DM().TabFiltro, ModFiltro, Lista, CodRelatorio))
            ChamaCadastroFiltro(Lista, CodRelatorio);
    });
}

void FiltroExcluir(TDataSource* Lista, int CodRelatorio)
{
    CriarDMRelatorio();
    ExcluiFilho(Lista, DM().TabFiltro, ModFiltro, CodRelatorio, QStringLiteral("FiltroExcluir"),
                QStringLiteral("Não Foi Possível Excluir O Registro Selecionado!"));
}

void FiltroGravar(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("FiltroGravar"), [&] {
        TzvDataSet& t = DM().TabFiltro;
        TzvDataSet& picker = DM().QListaCamposFiltro;
        if (t.State() == dsEdit || t.State() == dsInsert) {
            if (picker.Locate(QStringLiteral("campo"), t.FieldByName(QStringLiteral("campo")).Value())) {
                const QString tipo = picker.FieldByName(QStringLiteral("tipocampo")).AsString();
                t.FieldByName(QStringLiteral("caption")).SetAsString(picker.FieldByName(QStringLiteral("caption")).AsString());
                t.FieldByName(QStringLiteral("tipocampo")).SetAsString(tipo);
                if (FCadastroFiltro)
                    t.FieldByName(QStringLiteral("valorpadrao")).SetAsString(FCadastroFiltro->ValorPadrao(tipo));
            }
        }
        GravaFilho(Lista, t, ModFiltro, FCadastroFiltro);
    });
}

void FiltroCancelar()
{
    Protegido(QStringLiteral("relatoriofiltro"), QStringLiteral("FiltroCancelar"),
              [] { CancelaFilho(DM().TabFiltro, ModFiltro, FCadastroFiltro); });
}

void OrdenacaoRelatorioNovo(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("OrdenacaoRelatorioNovo"), [&] {
        CriarDMRelatorio();
        // The next position is read before the new row exists.
        const int posicao = DM().ProximaPosicao(QStringLiteral("relatorioordenacao"), CodRelatorio);
        NovoFilho(DM().TabOrdenacaoRelatorio, ModOrdenacao, CodRelatorio).FieldByName(QStringLiteral("posicao")).SetAsInteger(posicao);
        ChamaCadastroOrdenacaoRelatorio(Lista, CodRelatorio);
    });
}

void OrdenacaoRelatorioAlterar(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("OrdenacaoRelatorioAlterar"), [&] {
        CriarDMRelatorio();
        if (AbreFilho(DM().TabOrdenacaoRelatorio, ModOrdenacao, Lista, CodRelatorio))
            ChamaCadastroOrdenacaoRelatorio(Lista, CodRelatorio);
    });
}

void OrdenacaoRelatorioExcluir(TDataSource* Lista, int CodRelatorio)
{
    CriarDMRelatorio();
    ExcluiFilho(Lista, DM().TabOrdenacaoRelatorio, ModOrdenacao, CodRelatorio, QStringLiteral("OrdenacaoRelatorioExcluir"),
                QStringLiteral("Não Foi Possível Excluir O Registro Selecionado!"));
}

void OrdenacaoRelatorioGravar(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("OrdenacaoRelatorioGravar"), [&] {
        TzvDataSet& t = DM().TabOrdenacaoRelatorio;
        TzvDataSet& picker = DM().QListaCamposOrdenacao;
        if ((t.State() == dsEdit || t.State() == dsInsert)
            && picker.Locate(QStringLiteral("campo"), t.FieldByName(QStringLiteral("campo")).Value()))
            t.FieldByName(QStringLiteral("caption")).SetAsString(picker.FieldByName(QStringLiteral("caption")).AsString());
        GravaFilho(Lista, t, ModOrdenacao, FCadastroOrdenacaoRelatorio);
    });
}

void OrdenacaoRelatorioCancelar()
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("OrdenacaoRelatorioCancelar"),
              [] { CancelaFilho(DM().TabOrdenacaoRelatorio, ModOrdenacao, FCadastroOrdenacaoRelatorio); });
}

} // namespace CFuncoesModuloRelatorio
