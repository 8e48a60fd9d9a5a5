#pragma once
// A clone of the migrated company database ready for Anota AI orders: the issuer (so customers get a
// city), the products the sample order names (10 X-Burger, 11 Refrigerante, 20 Bacon, 20 of each in
// stock, stock moved on deliveries), payment methods 2 PIX, 3 DINHEIRO, 4 DEBITO, 5 CREDITO, 6 ONLINE,
// the cash and Pix settings pointing at 3 and 2, and the program folder (log, sounds) in a temporary
// folder. Rows are written with plain SQL.
#include "integrations/anotaai/DTOAnotaAI.h"
#include "orders/BancoPedidos.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"
#include "support/OutraCopia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace QuorvaneTest {

class BancoAnotaAI : public BancoPedidos {
protected:
    using Json = nlohmann::ordered_json;

    void SetUp() override
    {
        BancoPedidos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(FPasta.isValid());
        zv::DefinePastaPrograma(FPasta.path());
        NovoEmitente();
        LigaBaixaEstoque();
        Executa("insert into grupo (codgrupo, nomegrupo) values (1, 'GERAL')");
        Executa("insert into produto (codproduto, descricao, codgrupo, tipo, quantidade) values "
                "(10, 'X-Burger', 1, 'Normal', 20), (11, 'Refrigerante', 1, 'Normal', 20), (20, 'Bacon', 1, 'Normal', 20)");
        Executa("insert into formapagamento (codformapagamento, descricao) values "
                "(3, 'DINHEIRO'), (4, 'DEBITO'), (5, 'CREDITO'), (6, 'ONLINE')");
        Config("pagamento", "dinheiro", "3");
        Config("pagamento", "pix", "2");
    }
    void TearDown() override
    {
        zv::DefinePastaPrograma(QString());
        BancoPedidos::TearDown();
    }

    // The key/value setting ("anotaai", nome, identificador); an empty value removes it.
    void Config(const std::string& nome, const std::string& identificador, const std::string& conteudo)
    {
        Executa("delete from config where chave = 'anotaai' and nome = '" + nome + "' and coalesce(identificador, '') = '"
                + identificador + "'");
        if (!conteudo.empty())
            Executa("insert into config (chave, nome, identificador, conteudo) values ('anotaai', '" + nome + "', '"
                    + identificador + "', '" + conteudo + "')");
    }
    void Linha(const std::string& id, const std::string& check)
    {
        Executa("insert into anotaaipedido (id, _check) values ('" + id + "', '" + check + "')");
    }
    static TAnotaAI_Order Pedido(const Json& j)
    {
        TAnotaAI_Order o;
        EXPECT_TRUE(o.Parse(QString::fromStdString(j.dump())));
        return o;
    }
    // What an import leaves behind, in one line: deliveries, item rows, payments, customers, stock of
    // products 10, 11 and 20.
    std::string Rastro()
    {
        return Valor("select (select count(*) from entrega) || '|' || (select count(*) from produtoentrega) || '|' || "
                     "(select count(*) from pagamentoparcial) || '|' || (select count(*) from cliente) || '|' || "
                     "(select string_agg(quantidade::text, ',' order by codproduto) from produto where codproduto in (10, 11, 20))");
    }
    // One column of the order's row ("<null>" for null).
    std::string Coluna(const std::string& id, const std::string& coluna)
    {
        return Valor("select " + coluna + " from anotaaipedido where id = '" + id + "'");
    }
    // A trigger that makes the rows it covers fail: evento "before insert on entrega", condicao "" or a
    // condition on new and old.
    void FalhaNoBanco(const std::string& nome, const std::string& evento, const std::string& condicao = "")
    {
        Executa("create or replace function falha_injetada() returns trigger language plpgsql as $$ begin "
                "raise exception 'falha injetada: %', tg_argv[0]; end $$");
        Executa("create trigger " + nome + " " + evento + " for each row " + (condicao.empty() ? "" : "when (" + condicao + ") ")
                + "execute function falha_injetada('" + nome + "')");
    }
    void SemFalhaNoBanco(const std::string& nome, const std::string& tabela) { Executa("drop trigger " + nome + " on " + tabela); }

    QString Log()
    {
        QFile f(QDir(FPasta.path()).filePath(QFileInfo(zv::ArquivoLog()).fileName()));
        // The log is an 8-bit file in the shop's code page.
        return f.open(QIODevice::ReadOnly) ? zv::Regional::DeWindows1252(f.readAll()) : QString();
    }

    QTemporaryDir FPasta;
};

// The other copy holds the lock this program takes on one order id, in an open transaction.
inline void TravaPedido(OutraCopia& outra, const std::string& id)
{
    outra.Executa("begin; select pg_advisory_xact_lock(hashtextextended('anotaaipedido/" + id + "', 0))");
}

// Runs ours until it waits on an advisory lock the other copy holds (or ends without waiting), then
// commits the other copy's transaction.
inline FimDaEspera RodaAteEsperarOutraCopia(const BancoTemporario& banco, OutraCopia& outra, const std::function<void()>& nossa)
{
    return RodaAteEsperarTrava(banco, nossa, [&] { outra.Executa("commit"); }, "advisory");
}

} // namespace QuorvaneTest
