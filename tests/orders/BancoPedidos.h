#pragma once
// A clone of the migrated company database with TDM1 pointed at it, and the rows an order needs: a
// customer, products and a staff member, written with plain SQL so the tests do not lean on the code
// under test to set themselves up.
#include "config/BancoConfig.h"
#include "orders/uFontesEstoquePedidos.h"

#include <string>

namespace QuorvaneTest {

class BancoPedidos : public BancoConfig {
protected:
    // A new row; its key.
    int Insere(const std::string& sqlInsertReturning) { return std::stoi(Valor(sqlInsertReturning)); }
    int NovoCliente(const std::string& nome, const std::string& logradouro = "", const std::string& numero = "")
    {
        return Insere("insert into cliente (razaosocialnome, logradouro, numero) values ('" + nome + "', '" + logradouro
                      + "', '" + numero + "') returning codcliente");
    }
    int NovoProduto(const std::string& descricao, double quantidade = 0, const std::string& tipo = "Normal")
    {
        return Insere("insert into produto (descricao, quantidade, tipo) values ('" + descricao + "', "
                      + std::to_string(quantidade) + ", '" + tipo + "') returning codproduto");
    }
    int NovaEntregaSql(int codcliente, const std::string& colunas = "", const std::string& valores = "")
    {
        return Insere("insert into entrega (codcliente" + (colunas.empty() ? "" : ", " + colunas) + ") values ("
                      + std::to_string(codcliente) + (valores.empty() ? "" : ", " + valores) + ") returning codentrega");
    }
    void Executa(const std::string& sql) { Banco().Executa(sql); }
    std::string Texto(int n) { return std::to_string(n); }
    // Stock moves on deliveries; the item sources of the stock engine are plugged in.
    void LigaBaixaEstoque();
    double Estoque(int codproduto) { return std::stod(Valor("select quantidade from produto where codproduto = " + Texto(codproduto))); }
};

inline void BancoPedidos::LigaBaixaEstoque()
{
    zv::orders::RegistraFontesEstoque();
    Executa("update configuracao set utilizarbaixaestoquerestaurante = true");
}

} // namespace QuorvaneTest
