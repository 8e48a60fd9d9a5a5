#pragma once
// PostgreSQL for tests: each test gets a database of its own, cloned from the migrated template company
// database ("quorvane_template") when the test command made one, else empty. The cluster comes from the
// environment the test command (or scripts/pg-env) exports: PGHOST, PGPORT, PGUSER.
#include <QtGlobal>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <string>
#include <vector>

namespace QuorvaneTest {

struct ServidorTeste {
    std::string host, porta, usuario;
    static ServidorTeste DoAmbiente();          // fails the test when no cluster is configured
    std::string ConnInfo(const std::string& banco) const;
};

// Runs SQL on a database; throws std::runtime_error with the server's message on failure.
void ExecutaSql(const std::string& connInfo, const std::string& sql);
// First column of every row of a query, as text ("<null>" for NULL).
std::vector<std::string> ConsultaColuna(const std::string& connInfo, const std::string& sql);
std::string ConsultaValor(const std::string& connInfo, const std::string& sql);

// Creates a fresh database (from the template when it exists, or from `modelo` when given) and drops it
// when destroyed.
class BancoTemporario {
public:
    explicit BancoTemporario(const std::string& modelo = std::string(), bool vazio = false);
    ~BancoTemporario();
    BancoTemporario(const BancoTemporario&) = delete;
    BancoTemporario& operator=(const BancoTemporario&) = delete;

    const std::string& Nome() const { return FNome; }
    std::string ConnInfo() const { return FServidor.ConnInfo(FNome); }
    const ServidorTeste& Servidor() const { return FServidor; }
    void Executa(const std::string& sql) const { ExecutaSql(ConnInfo(), sql); }
    std::string Valor(const std::string& sql) const { return ConsultaValor(ConnInfo(), sql); }
    std::vector<std::string> Coluna(const std::string& sql) const { return ConsultaColuna(ConnInfo(), sql); }

    static bool TemplateExiste();
    static const char* NomeTemplate();

private:
    ServidorTeste FServidor;
    std::string FNome;
};

// GoogleTest fixture: `Banco()` is this test's own database.
class BancoTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    BancoTemporario& Banco() { return *FBanco; }
    // Set before SetUp (in the derived constructor) to start from an empty database instead of the template.
    bool FBancoVazio = false;

private:
    std::unique_ptr<BancoTemporario> FBanco;
};

} // namespace QuorvaneTest

// A test that needs the migrated template database. Under the test command (QUORVANE_TEST_PG set) a
// missing template is a broken set-up and fails the test; run by hand without one, the test is skipped.
#define QUORVANE_EXIGE_TEMPLATE()                                                                        \
    do {                                                                                                 \
        if (!::QuorvaneTest::BancoTemporario::TemplateExiste()) {                                       \
            if (qEnvironmentVariableIsSet("QUORVANE_TEST_PG"))                                          \
                GTEST_FAIL() << "no migrated template database, which the test command makes";          \
            GTEST_SKIP() << "no migrated template database (the test command makes one)";                \
        }                                                                                                \
    } while (0)
