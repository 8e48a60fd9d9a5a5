// The issuer register on a company without issuer, as the login opens it: the required fields named
// and refused, the city picked through the city search, the phone and the document formatted on leaving
// their fields, and the stored issuer found at the next activation.
#include "session/cFuncoesConexaoBanco.h"
#include "ui/CidadeTeste.h"
#include "ui/FormulariosTeste.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/modulos/cFuncoesModuloCidade.h"
#include "ui/modulos/dmCidade.h"
#include "ui/modulos/uEmitente.h"
#include "support/TextosCabem.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

class Emitente : public BancoFormularios {
protected:
    void SetUp() override
    {
        BancoFormularios::SetUp();
        zv::DefineCadastroEmitente(AbreCadastroEmitente);
    }
    void LiberaModulos() override
    {
        zv::DefineCadastroEmitente({});
        TDMCidade::DMCidade.reset();
        TDMRegime_Tributario::DMRegime_Tributario.reset();
    }
    // What the company activation asks after reloading the issuer.
    bool SemEmitente()
    {
        zv::RecarregarConfiguracao();
        TzvDataSet& t = FConexao->TabEmitente;
        return t.IsEmpty() || t.FieldByName("codemitente").AsInteger() < 1;
    }
};

} // namespace

TEST_F(Emitente, FirstActivationRegistersTheIssuerThroughTheCitySearch)
{
    ASSERT_TRUE(SemEmitente());
    QString cidadeMostrada;
    QuandoAbrir<TFEmitente>([&](TFEmitente* f) {
        QApplication::setActiveWindow(f);
        QTest::keyClicks(f->edtrazaosocial, "PADARIA D'OESTE LTDA");
        QTest::keyClicks(f->edtnomefantasia, "PADARIA");
        QTest::keyClicks(f->edtlogradouro, "RUA UM");
        QTest::keyClicks(f->edtnumero, "10");
        QTest::keyClicks(f->edtcep, "64900-000");
        f->BtnConfirmar->click();   // Bairro is the first missing required field
        EXPECT_TRUE(f->isVisible());

        QuandoAbrir<TFPesquisaCidade>([](TFPesquisaCidade* p) {
            for (size_t i = 0; i < p->DGLista->Columns().size(); ++i)
                if (p->DGLista->Columns()[i].FieldName == "nomecidade")
                    p->DGLista->horizontalHeader()->sectionClicked(static_cast<int>(i));
            p->edtPesquisaSimples->setText("Bom Jesus");
            TzvDataSet* ds = p->DGLista->DataSet();
            ASSERT_TRUE(ds->Locate("nomecidade;uf", std::vector<Variant>{Variant("Bom Jesus"), Variant("PI")}));
            p->BtnConfirma->click();
        });
        f->btnPesquisaCidade->click();
        cidadeMostrada = f->DBLCidade->currentText();
        f->DBLRegimeTributario->activated(f->DBLRegimeTributario->findText("Simples Nacional"));

        QApplication::setActiveWindow(f);   // back from the search window
        QTest::keyClicks(f->edtbairro, "CENTRO");
        QTest::keyClicks(f->edtresponsavel, "ANA");
        f->edttelefone->setFocus();
        QTest::keyClicks(f->edttelefone, "86 3344-5566");
        f->edtcnpjcpf->setFocus();   // leaving the phone formats it
        QTest::keyClicks(f->edtcnpjcpf, "11222333000181");
        f->edtemail->setFocus();     // leaving the document checks and formats it
        f->BtnConfirmar->click();
    });
    zv::ChamaEmitente();

    EXPECT_EQ(cidadeMostrada, "Bom Jesus - PI");
    EXPECT_EQ(FDialogos->Mensagens(), (QStringList{"Bairro Não Informado", "Operação realizada com sucesso!"}));
    EXPECT_EQ(Banco().Valor("select razaosocial || '|' || c.nomecidade || '/' || c.uf || '|' || telefone || '|' || cnpjcpf "
                            "|| '|' || codregime from emitente e join cidade c using (codcidade)"),
              "PADARIA D'OESTE LTDA|Bom Jesus/PI|(86)3344-5566|11.222.333/0001-81|1");
    EXPECT_EQ(Banco().Valor("select count(*) from historicoregistro"), "0");
    EXPECT_FALSE(SemEmitente());   // the next login goes straight on
}

// A new shop fills the register at its first activation, at whatever font this computer has: the values
// it types and picks are seen whole, and so is every caption.
TEST_F(Emitente, TypedValuesAreSeenWhole)
{
    std::string valores = "the register did not open", textos;
    QuandoAbrir<TFEmitente>([&](TFEmitente* f) {
        Digita(f->edtrazaosocial, "PADARIA D'OESTE LTDA");
        Digita(f->edtcnpjcpf, "11.222.333/0001-81");
        Escolhe(f->DBLRegimeTributario, "Simples Nacional");
        valores = ValoresCortados(f);
        textos = TextosCortados(f);
        f->BtnCancelar->click();
    });
    zv::ChamaEmitente();
    EXPECT_EQ(valores, "");
    EXPECT_EQ(textos, "");
}

TEST_F(Emitente, CancelStoresNothingAndAReadOnlyCityIgnoresTheSearchButton)
{
    bool abriuPesquisa = false;
    QuandoAbrir<TFEmitente>([&](TFEmitente* f) {
        QTest::keyClicks(f->edtrazaosocial, "NADA");
        FConexao->TabEmitente.FieldByName("codcidade").ReadOnly = true;
        QuandoAbrir<TFPesquisaCidade>([&](TFPesquisaCidade* p) {
            abriuPesquisa = true;
            p->reject();
        });
        f->btnPesquisaCidade->click();
        f->BtnCancelar->click();
    });
    zv::ChamaEmitente();
    EXPECT_FALSE(abriuPesquisa);
    EXPECT_EQ(Banco().Valor("select count(*) from emitente"), "0");
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{"Operação Cancelada Com Sucesso!"});
}

TEST_F(Emitente, CityAlteredFromTheIssuersSearchShowsItsStateAndTheIssuerIsLeftOnlyByItsButtons)
{
    CidadeNavegada vista;
    bool ficouAberto = false;
    QuandoAbrir<TFEmitente>([&](TFEmitente* f) {
        QuandoAbrir<TFPesquisaCidade>([&](TFPesquisaCidade* p) {
            ASSERT_TRUE(p->DGLista->DataSet()->Locate("codcidade", Variant(1)));
            QuandoAbrir<TFCadastroCidade>([&](TFCadastroCidade* c) { vista.Navega(c); });
            p->BtnAlterar->click();
            QTest::keyClick(p, Qt::Key_Escape);
        });
        f->btnPesquisaCidade->click();
        // The issuer's row is being made: a close request from the window manager is refused.
        PedeFecharPeloGerenciador(f);
        ficouAberto = f->isVisible();
        f->BtnCancelar->click();
    });
    zv::ChamaEmitente();
    vista.ConfereDaCidade1([this](const std::string& coluna, const std::string& codigo) {
        return Banco().Valor("select " + coluna + " from cidade where codcidade = " + codigo);
    });
    EXPECT_TRUE(ficouAberto);
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{"Operação Cancelada Com Sucesso!"});
    EXPECT_EQ(FConexao->TabEmitente.State(), dsBrowse);
}
