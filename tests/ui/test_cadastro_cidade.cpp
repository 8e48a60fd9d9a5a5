// The city and tax-regime registers on a migrated company database, driven through their windows: insert,
// alter and delete with one history row per stored change (and none for a failed one), the duplicate
// checks, required fields, the key sequence, the list's layout kept per employee, and the search form.
#include "ui/CidadeTeste.h"
#include "ui/FormulariosTeste.h"
#include "support/TextosCabem.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/modulos/cFuncoesModuloCidade.h"
#include "ui/modulos/dmCidade.h"
#include "ui/controles/uEditarLista.h"
#include "ui/formularios/uFiltroPadrao.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"

#include <QHeaderView>
#include <QLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

class Formularios : public BancoFormularios {
protected:
    void LiberaModulos() override
    {
        TDMCidade::DMCidade.reset();
        TDMRegime_Tributario::DMRegime_Tributario.reset();
    }
    std::string Historico(const std::string& condicao = "true")
    {
        return Banco().Valor("select coalesce(string_agg(tipoalteracao || ':' || codregistro, ',' order by codhistoricoregistro), '') "
                             "from historicoregistro where modulo = 'Cidade' and " + condicao);
    }
    // Opens the city register on a new row, fills what is given and confirms.
    void NovaCidade(const QString& nome, const QString& uf, const QString& ibge, bool fechaSeFicar = true)
    {
        QuandoAbrir<TFCadastroCidade>([=](TFCadastroCidade* f) {
            Digita(f->edtnomecidade, nome);
            if (!uf.isEmpty())
                Escolhe(f->dbcUF, uf);
            Digita(f->edtcodigomunicipio, ibge);
            f->BtnConfirmar->click();
            if (f->isVisible() && fechaSeFicar)
                f->BtnCancelar->click();
        });
        cFuncoesModuloCidade::Novo(nullptr);
    }
};

TEST_F(Formularios, CityInsertAlterAndDeleteEachLeaveOneHistoryRow)
{
    const int antes = std::stoi(Banco().Valor("select max(codcidade) from cidade"));
    NovaCidade("VILA NOVA D'OESTE", "SP", "9999001");
    const std::string chave = Banco().Valor("select codcidade from cidade where codigomunicipio = 9999001");
    EXPECT_GT(std::stoi(chave), antes);
    EXPECT_EQ(Banco().Valor("select nomecidade || '/' || uf || '/' || exterior from cidade where codcidade = " + chave),
              "VILA NOVA D'OESTE/SP/false");
    EXPECT_EQ(Historico(), "Inserção:" + chave);
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{"Operação realizada com sucesso!"});
    const std::string texto = Banco().Valor("select informacoes from historicoregistro where codregistro = " + chave);
    EXPECT_NE(texto.find("Nome Funcionario.......: ANA"), std::string::npos);
    EXPECT_NE(texto.find("Campo..: Cidade\r\n.......: VILA NOVA D'OESTE\r\n-----------------------------"), std::string::npos);

    // Alter through the list: the history names the field with its old and new values.
    cFuncoesModuloCidade::CriarDM();
    TDMCidade& dm = *TDMCidade::DMCidade;
    dm.QListaCidade.Open();
    ASSERT_TRUE(dm.QListaCidade.Locate("codcidade", Variant(std::stoi(chave))));
    QuandoAbrir<TFCadastroCidade>([](TFCadastroCidade* f) {
        Escolhe(f->dbcRegiao, "Sudeste");
        f->BtnConfirmar->click();
        if (f->isVisible())
            f->BtnCancelar->click();
    });
    cFuncoesModuloCidade::Alterar(&dm.DSListaCidade);
    EXPECT_EQ(Historico(), "Inserção:" + chave + ",Alteração:" + chave);
    EXPECT_NE(Banco().Valor("select informacoes from historicoregistro where tipoalteracao = 'Alteração'")
                  .find("Campo......: Região\r\n-Anterior..: \r\n-Novo......: Sudeste"),
              std::string::npos);
    EXPECT_EQ(dm.QListaCidade.FieldByName("regiao").AsString(), "Sudeste");   // the list was refreshed on the row

    // Confirming without a change stores no history.
    QuandoAbrir<TFCadastroCidade>([](TFCadastroCidade* f) {
        f->BtnConfirmar->click();
        if (f->isVisible())
            f->BtnCancelar->click();
    });
    cFuncoesModuloCidade::Alterar(&dm.DSListaCidade);
    EXPECT_EQ(Historico("tipoalteracao = 'Alteração'"), "Alteração:" + chave);

    FDialogos->RespondeMensagem(true);
    cFuncoesModuloCidade::Excluir(&dm.DSListaCidade);
    EXPECT_EQ(Banco().Valor("select count(*) from cidade where codcidade = " + chave), "0");
    EXPECT_EQ(Historico("tipoalteracao = 'Exclusão'"), "Exclusão:" + chave);

    // The deleted key is never handed out again.
    NovaCidade("OUTRA", "SP", "9999002");
    EXPECT_GT(std::stoi(Banco().Valor("select codcidade from cidade where codigomunicipio = 9999002")), std::stoi(chave));
}

TEST_F(Formularios, DuplicatesAreTheSameIbgeCodeOrTheSameNameInTheSameState)
{
    Banco().Executa("delete from cidade where nomecidade = 'Bom Jesus' and uf = 'PI'");
    const std::string rs = Banco().Valor("select codcidade from cidade where nomecidade = 'Bom Jesus' and uf = 'RS'");
    const std::string ibgeRs = Banco().Valor("select codigomunicipio from cidade where codcidade = " + rs);

    NovaCidade("BOM JESUS", "RS", "9999003");
    NovaCidade("Nova", "PI", QString::fromStdString(ibgeRs));
    EXPECT_EQ(FDialogos->Mensagens(),
              (QStringList{"Cidade BOM JESUS já Informado no Código " + QString::fromStdString(rs), "Operação Cancelada Com Sucesso!",
                           "Código IBGE " + QString::fromStdString(ibgeRs) + " já Informado no Código " + QString::fromStdString(rs),
                           "Operação Cancelada Com Sucesso!"}));
    FDialogos->Limpa();

    NovaCidade("Bom Jesus", "PI", "9999004");
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{"Operação realizada com sucesso!"});
    EXPECT_EQ(Banco().Valor("select count(*) from cidade where nomecidade = 'Bom Jesus' and uf in ('PI', 'RS')"), "2");
    EXPECT_EQ(Historico(), "Inserção:" + Banco().Valor("select codcidade from cidade where codigomunicipio = 9999004"));
}

TEST_F(Formularios, MissingRequiredFieldIsNamedAndBrowsingStoresNothing)
{
    QuandoAbrir<TFCadastroCidade>([](TFCadastroCidade* f) {
        Digita(f->edtnomecidade, "SEM UF");
        f->BtnConfirmar->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->dbcUF->hasFocus() || !QApplication::focusWidget());
        EXPECT_TRUE(f->BtnCancelar->isVisible());
        EXPECT_FALSE(f->BtnSair->isVisible());
        EXPECT_FALSE(f->BtnProximo->isEnabled());   // inserting: no navigation
        f->BtnCancelar->click();
    });
    cFuncoesModuloCidade::Novo(nullptr);
    EXPECT_EQ(FDialogos->Mensagens(), (QStringList{"UF Não Informado", "Operação Cancelada Com Sucesso!"}));
    EXPECT_EQ(Historico(), "");
    EXPECT_EQ(Banco().Valor("select count(*) from cidade where nomecidade = 'SEM UF'"), "0");

    // A register that is only browsing has nothing to store: F9 does nothing.
    cFuncoesModuloCidade::CriarDM();
    TDMCidade& dm = *TDMCidade::DMCidade;
    dm.TabCidade.Close();
    dm.TabCidade.ParamByName("codcidade").SetAsInteger(1);
    dm.TabCidade.Open();
    TFCadastroCidade f;
    EXPECT_FALSE(VerificaCamposObrigatorios(&f));
    EXPECT_FALSE(f.BtnConfirmar->isEnabled());
    EXPECT_TRUE(f.BtnSair->isVisible() || !f.isVisible());
}

TEST_F(Formularios, FailedStoreLeavesNoHistoryAndTheChangePending)
{
    Banco().Executa("create function recusa() returns trigger language plpgsql as $$ begin "
                    "raise exception 'cidade recusada'; end $$;"
                    "create trigger tg_recusa before insert on cidade for each row execute function recusa()");
    QuandoAbrir<TFCadastroCidade>([this](TFCadastroCidade* f) {
        Digita(f->edtnomecidade, "RECUSADA");
        Escolhe(f->dbcUF, "SP");
        Digita(f->edtcodigomunicipio, "9999005");
        f->BtnConfirmar->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->BtnConfirmar->isEnabled() && f->BtnCancelar->isVisible());   // still holding the change
        // The refusal goes; the same change is stored by the next Confirmar, with its history.
        Banco().Executa("drop trigger tg_recusa on cidade");
        f->BtnConfirmar->click();
        if (f->isVisible())
            f->BtnCancelar->click();
    });
    cFuncoesModuloCidade::Novo(nullptr);
    // The refusal is shown (by the connection's error handler and by the store), then the stored change.
    ASSERT_GE(FDialogos->Mensagens().size(), 2);
    EXPECT_TRUE(FDialogos->Mensagens().first().contains("cidade recusada"));
    EXPECT_EQ(FDialogos->Mensagens().last(), "Operação realizada com sucesso!");
    const std::string chave = Banco().Valor("select codcidade from cidade where codigomunicipio = 9999005");
    EXPECT_EQ(Historico(), "Inserção:" + chave);
}

TEST_F(Formularios, CancelledInsertionNeverHandsItsKeyOutAgain)
{
    int chaveCancelada = 0;
    QuandoAbrir<TFCadastroCidade>([&](TFCadastroCidade* f) {
        chaveCancelada = f->edtcodcidade->text().toInt();
        f->BtnCancelar->click();
    });
    cFuncoesModuloCidade::Novo(nullptr);
    ASSERT_GT(chaveCancelada, 5000);
    NovaCidade("DEPOIS", "SP", "9999006");
    EXPECT_EQ(std::stoi(Banco().Valor("select codcidade from cidade where codigomunicipio = 9999006")), chaveCancelada + 1);
}

TEST_F(Formularios, ListLayoutComesBackForTheSameEmployee)
{
    QuandoAbrir<TFListaCidade>([](TFListaCidade* f) {
        const int coluna = [&] {
            for (size_t i = 0; i < f->DGLista->Columns().size(); ++i)
                if (f->DGLista->Columns()[i].FieldName == "nomecidade")
                    return static_cast<int>(i);
            return -1;
        }();
        f->DGLista->horizontalHeader()->sectionClicked(coluna);
        f->DGLista->horizontalHeader()->sectionClicked(coluna);
        EXPECT_EQ(f->Panels[2]->text(), "Ordenação :  Cidade");
        f->DGLista->Columns()[coluna].Largura = 333;
        f->DGLista->AtualizaColunas();
        f->BtnSair->click();
    });
    cFuncoesModuloCidade::ChamaLista();
    EXPECT_EQ(Banco().Valor("select l.ordenacao from configuracaoformulariolistas l join configuracaoformulario f "
                            "using (codconfiguracaoformulario) where f.formulario = 'FListaCidade' and l.nomelista = 'DGLista'"),
              "nomecidade DESC");

    QStringList titulos;
    int largura = 0;
    QString primeira;
    QuandoAbrir<TFListaCidade>([&](TFListaCidade* f) {
        for (const TColumn& c : f->DGLista->Columns())
            titulos << c.Titulo;
        for (int i = 0; i < static_cast<int>(f->DGLista->Columns().size()); ++i)
            if (f->DGLista->Columns()[i].FieldName == "nomecidade")
                largura = f->DGLista->columnWidth(i);
        f->DGLista->DataSet()->First();
        primeira = f->DGLista->DataSet()->FieldByName("nomecidade").AsString();
        f->BtnSair->click();
    });
    cFuncoesModuloCidade::ChamaLista();
    EXPECT_TRUE(titulos.contains("Cidade ↑"));
    EXPECT_EQ(largura, 333);
    // The direction is applied, not only its arrow.
    TzvDataSet desc(&FConexao->DBPostgres);
    desc.SetSQL("select nomecidade from cidade");
    desc.SetIndexFieldNames("nomecidade DESC");
    desc.Open();
    EXPECT_EQ(primeira, desc.FieldByName("nomecidade").AsString());

    // Another employee has a layout of his own.
    ASSERT_TRUE(FConexao->VerificaFuncionario("BRUNO", "2"));
    titulos.clear();
    QuandoAbrir<TFListaCidade>([&](TFListaCidade* f) {
        for (const TColumn& c : f->DGLista->Columns())
            titulos << c.Titulo;
        f->BtnSair->click();
    });
    cFuncoesModuloCidade::ChamaLista();
    EXPECT_FALSE(titulos.contains("Cidade ↑"));
}

TEST_F(Formularios, SearchFormReturnsTheChosenKeyOrNothing)
{
    cFuncoesModuloCidade::CriarDM();
    TDMCidade& dm = *TDMCidade::DMCidade;
    dm.QListaCidade.Open();
    dm.QListaCidade.First();
    const int primeira = dm.QListaCidade.FieldByName("codcidade").AsInteger();

    QuandoAbrir<TFPesquisaCidade>([](TFPesquisaCidade* f) { QTest::keyClick(f, Qt::Key_Escape); });
    cFuncoesModuloCidade::Pesquisa(&dm.DSListaCidade);
    EXPECT_EQ(dm.QListaCidade.FieldByName("codcidade").AsInteger(), primeira);

    // A simple search needs a sorted column; a title click gives one.
    QuandoAbrir<TFPesquisaCidade>([](TFPesquisaCidade* f) {
        QTest::keyClicks(f->edtPesquisaSimples, "x");
        EXPECT_EQ(f->DGLista->DataSet()->RecordCount(), 5570);
        for (size_t i = 0; i < f->DGLista->Columns().size(); ++i)
            if (f->DGLista->Columns()[i].FieldName == "nomecidade")
                f->DGLista->horizontalHeader()->sectionClicked(static_cast<int>(i));
        EXPECT_EQ(f->lbPesquisaSimples->text(), "Cidade");
        f->edtPesquisaSimples->setText("d'oeste");
        EXPECT_EQ(f->DGLista->DataSet()->RecordCount(), 25);
        f->edtPesquisaSimples->setText("Pingo-d'Água");
        ASSERT_EQ(f->DGLista->DataSet()->RecordCount(), 1);
        f->BtnConfirma->click();
    });
    cFuncoesModuloCidade::Pesquisa(&dm.DSListaCidade);
    EXPECT_EQ(dm.QListaCidade.FieldByName("nomecidade").AsString(), "Pingo-d'Água");
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{"Selecione uma Coluna a ser Pesquisada!"});
}

TEST_F(Formularios, SearchFilterPageNarrowsTheQueryAndLimparRestoresIt)
{
    cFuncoesModuloCidade::CriarDM();
    int filtradas = -1, restauradas = -1;
    QString memo;
    QuandoAbrir<TFPesquisaCidade>([&](TFPesquisaCidade* f) {
        f->PcTipoPesquisa->setCurrentWidget(f->TabFiltro);   // the column picker fills
        Escolhe(f->DBLookupComboBoxC1, "UF");
        QuandoAbrir<TFFiltroString>([](TFFiltroString* d) {
            Escolhe(d->cbOperador, "Igual");
            QTest::keyClicks(d->edtcampo, "rr");
            d->BtnConfirmar->click();
        });
        f->btnAdicionarFiltro->click();
        filtradas = f->DGLista->DataSet()->RecordCount();
        memo = f->mFiltroAplicado->toPlainText();
        f->btnLimparFiltro->click();
        restauradas = f->DGLista->DataSet()->RecordCount();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    cFuncoesModuloCidade::Pesquisa(static_cast<TDataSource*>(nullptr));
    EXPECT_EQ(filtradas, std::stoi(Banco().Valor("select count(*) from cidade where uf = 'RR'")));
    EXPECT_EQ(memo, "UF Igual rr");
    EXPECT_EQ(restauradas, 5570);
}

TEST_F(Formularios, ColumnEditorHidesColumnsAndRestoresTheDefault)
{
    QStringList ocultasDepois, ocultasRestauradas;
    QuandoAbrir<TFListaCidade>([&](TFListaCidade* f) {
        QuandoAbrir<TFEditarLista>([](TFEditarLista* d) {
            for (int i = 0; i < d->CheckListBox1->count(); ++i)
                if (d->CheckListBox1->item(i)->text() == "Região")
                    d->CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
            d->CBNegrito->setChecked(true);
            d->EdtFonte->setText("11");
            d->accept();
        });
        f->EditarLayoutdaGrida1->trigger();
        for (const TColumn& c : f->DGLista->Columns())
            if (!c.Visivel)
                ocultasDepois << c.Titulo;
        EXPECT_TRUE(f->DGLista->font().bold());
        EXPECT_EQ(f->DGLista->font().pointSize(), 11);
        QuandoAbrir<TFEditarLista>([](TFEditarLista* d) { d->BtnRestaurar->click(); });
        f->EditarLayoutdaGrida1->trigger();
        for (const TColumn& c : f->DGLista->Columns())
            if (!c.Visivel)
                ocultasRestauradas << c.Titulo;
        EXPECT_FALSE(f->DGLista->font().bold());
        EXPECT_EQ(f->DGLista->font().pointSize(), 8);
        f->BtnSair->click();
    });
    cFuncoesModuloCidade::ChamaLista();
    EXPECT_EQ(ocultasDepois, QStringList{"Região"});
    EXPECT_EQ(ocultasRestauradas, QStringList{});
}

TEST_F(Formularios, StoredCityShowsItsStateAndRegionAndMovesOnWithoutAMessage)
{
    cFuncoesModuloCidade::CriarDM();
    TDMCidade& dm = *TDMCidade::DMCidade;
    dm.QListaCidade.Open();
    ASSERT_TRUE(dm.QListaCidade.Locate("codcidade", Variant(1)));
    CidadeNavegada vista;
    QuandoAbrir<TFCadastroCidade>([&](TFCadastroCidade* f) { vista.Navega(f); });
    cFuncoesModuloCidade::Alterar(&dm.DSListaCidade);
    vista.ConfereDaCidade1([this](const std::string& coluna, const std::string& codigo) {
        return Banco().Valor("select " + coluna + " from cidade where codcidade = " + codigo);
    });
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{});
    EXPECT_EQ(vista.codigoDepois, QString::number(dm.QListaCidade.FieldByName("codcidade").AsInteger()));   // along the list
    EXPECT_EQ(Historico(), "");   // nothing was changed, nothing was stored
}

TEST_F(Formularios, CloseRequestIsRefusedWhileTheRegisterHoldsAChange)
{
    cFuncoesModuloCidade::CriarDM();
    TDMCidade& dm = *TDMCidade::DMCidade;
    dm.QListaCidade.Open();
    ASSERT_TRUE(dm.QListaCidade.Locate("codcidade", Variant(2)));
    bool ficouAberto = false, fechouNavegando = false;
    QuandoAbrir<TFCadastroCidade>([&](TFCadastroCidade* f) {
        Digita(f->edtnomecidade, "MUDADA");
        PedeFecharPeloGerenciador(f);
        ficouAberto = f->isVisible();
        f->BtnCancelar->click();
    });
    cFuncoesModuloCidade::Alterar(&dm.DSListaCidade);
    EXPECT_TRUE(ficouAberto);
    EXPECT_EQ(Banco().Valor("select nomecidade from cidade where codcidade = 2"), "Ariquemes");
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{"Operação Cancelada Com Sucesso!"});

    // Only browsing (after moving on), nothing is held: the request closes it.
    QuandoAbrir<TFCadastroCidade>([&](TFCadastroCidade* f) {
        f->BtnProximo->click();
        ASSERT_EQ(f->DSTabela->State(), dsBrowse);
        PedeFecharPeloGerenciador(f);
        fechouNavegando = !f->isVisible();
        if (!fechouNavegando)
            f->BtnSair->click();
    });
    cFuncoesModuloCidade::Alterar(&dm.DSListaCidade);
    EXPECT_TRUE(fechouNavegando);
}

// The grids' headings, the labels, buttons and titles of the city windows fit their places, also once
// the list is ordered by a column (its title bold, with the arrow).
TEST_F(Formularios, ListAndSearchTextsAndHeadingsFit)
{
    cFuncoesModuloCidade::CriarDM();
    std::string pesquisa, pesquisaOrdenada, lista;
    QuandoAbrir<TFPesquisaCidade>([&](TFPesquisaCidade* f) {
        pesquisa = TextosCortados(f);
        for (int i = 0; i < static_cast<int>(f->DGLista->Columns().size()); ++i)
            if (f->DGLista->Columns()[static_cast<size_t>(i)].FieldName == "codigomunicipio")
                f->DGLista->horizontalHeader()->sectionClicked(i);
        pesquisaOrdenada = TextosCortados(f);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    cFuncoesModuloCidade::Pesquisa(static_cast<TDataSource*>(nullptr));
    QuandoAbrir<TFListaCidade>([&](TFListaCidade* f) {
        lista = TextosCortados(f);
        f->BtnSair->click();
    });
    cFuncoesModuloCidade::ChamaLista();
    EXPECT_EQ(pesquisa, "");
    EXPECT_EQ(pesquisaOrdenada, "");
    EXPECT_EQ(lista, "");
}

TEST_F(Formularios, SearchWindowGivesItsHeightToTheGrid)
{
    cFuncoesModuloCidade::CriarDM();
    QSize tamanho;
    std::vector<int> linhas, linhasMemo;
    QuandoAbrir<TFPesquisaCidade>([&](TFPesquisaCidade* f) {
        tamanho = f->size();
        for (QWidget* pagina : {f->TabPesquisaSimples, f->TabPesquisaAvancada, f->TabFiltro}) {
            f->PcTipoPesquisa->setCurrentWidget(pagina);
            f->layout()->activate();
            linhas.push_back(f->DGLista->viewport()->height() / f->DGLista->verticalHeader()->defaultSectionSize());
        }
        // The filter page keeps room for what it lists.
        linhasMemo.push_back(f->mFiltroAplicado->viewport()->height() / f->mFiltroAplicado->fontMetrics().lineSpacing());
        QTest::keyClick(f, Qt::Key_Escape);
    });
    cFuncoesModuloCidade::Pesquisa(static_cast<TDataSource*>(nullptr));
    EXPECT_EQ(tamanho, QSize(917, 482));
    ASSERT_EQ(linhas.size(), 3u);
    for (int n : linhas)
        EXPECT_GE(n, 12);
    ASSERT_EQ(linhasMemo.size(), 1u);
    EXPECT_GE(linhasMemo[0], 2);
}
