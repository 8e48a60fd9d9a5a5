// The document and phone checks on a register's fields, in edit, insert and browse states.
#include "persistence/database/zvDataSet.h"
#include "support/BancoUtilitarios.h"
#include "ui/modulos/uFuncoesDocumentos.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

class CamposDocumento : public BancoUtilitarios {
protected:
    void SetUp() override
    {
        BancoUtilitarios::SetUp();
        if (HasFatalFailure())
            return;
        Banco().Executa("create table emitente (codemitente serial primary key, cnpjcpf varchar(20), telefone varchar(20));"
                        "insert into emitente (cnpjcpf, telefone) values ('52998224725', '1133445566')");
        FTabela = std::make_unique<TzvDataSet>(FConexao.get());
        FTabela->SetSQL("select codemitente, cnpjcpf, telefone from emitente");
        FTabela->Open();
    }
    void TearDown() override
    {
        FTabela.reset();
        BancoUtilitarios::TearDown();
    }
    TField& Campo(const char* nome) { return FTabela->FieldByName(nome); }
    std::unique_ptr<TzvDataSet> FTabela;
};

} // namespace

TEST_F(CamposDocumento, DocumentIsFormattedOnlyWhileEditing)
{
    EXPECT_TRUE(VerificaDocumentoCampo(Campo("cnpjcpf")));   // browse: valid, nothing written
    EXPECT_EQ(Campo("cnpjcpf").AsString(), "52998224725");

    FTabela->Edit();
    EXPECT_TRUE(VerificaDocumentoCampo(Campo("cnpjcpf")));
    EXPECT_EQ(Campo("cnpjcpf").AsString(), "529.982.247-25");
    Campo("cnpjcpf").SetAsString("12abc34501de35");
    EXPECT_TRUE(VerificaDocumentoCampo(Campo("cnpjcpf")));
    EXPECT_EQ(Campo("cnpjcpf").AsString(), "12.ABC.345/01DE-35");

    Campo("cnpjcpf").SetAsString("11.222.333/0001-82");
    EXPECT_FALSE(VerificaDocumentoCampo(Campo("cnpjcpf")));
    EXPECT_EQ(Campo("cnpjcpf").AsString(), "11.222.333/0001-82");   // left as typed
    Campo("cnpjcpf").Clear();
    EXPECT_FALSE(VerificaDocumentoCampo(Campo("cnpjcpf")));          // an empty field is no document
    EXPECT_EQ((*FDialogos)->Mensagens(), (QStringList{"CNPJ inválido. Dígito verificador incorreto.", "CPF não informado"}));
}

TEST_F(CamposDocumento, PhoneIsRewrittenByItsLength)
{
    FormatarTelefone(Campo("telefone"));   // browse: untouched
    EXPECT_EQ(Campo("telefone").AsString(), "1133445566");
    FTabela->Insert();
    struct Caso {
        const char* digitado;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"11 3344-5566", "(11)3344-5566"}, Caso{"(11) 93344-5566", "(11)93344-5566"},
                          Caso{"3344.5566", "(  )3344-5566"}, Caso{"334-4556", "334-4556"},
                          Caso{"+55 11 3344-5566", "+55 11 3344-5566"}}) {
        SCOPED_TRACE(c.digitado);
        Campo("telefone").SetAsString(c.digitado);
        FormatarTelefone(Campo("telefone"));
        EXPECT_EQ(Campo("telefone").AsString(), c.esperado);
    }
}
