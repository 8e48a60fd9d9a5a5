#pragma once
// A stored city opened in its register and moved on with Próximo, as a user does without touching a
// field: what the register showed before and after the move.
#include "ui/controles/DBControlesC.h"
#include "ui/modulos/cFuncoesModuloCidade.h"

#include <QPushButton>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace QuorvaneTest {

struct CidadeNavegada {
    QString uf, regiao, codigoDepois, ufDepois, regiaoDepois;

    // Reads the register, presses Próximo, reads it again and leaves by Sair (Cancelar when it still
    // holds a change).
    void Navega(TFCadastroCidade* f)
    {
        uf = f->dbcUF->currentText();
        regiao = f->dbcRegiao->currentText();
        f->BtnProximo->click();
        codigoDepois = f->edtcodcidade->text();
        ufDepois = f->dbcUF->currentText();
        regiaoDepois = f->dbcRegiao->currentText();
        if (f->BtnSair->isVisible())
            f->BtnSair->click();
        else
            f->BtnCancelar->click();
    }
    // City 1 (Alta Floresta D'Oeste, RO, Norte) was opened; the next city shows its own UF and region as
    // stored (`valor` reads a column of a stored city by its key).
    void ConfereDaCidade1(const std::function<std::string(const std::string& coluna, const std::string& codigo)>& valor) const
    {
        EXPECT_EQ(uf, "RO");
        EXPECT_EQ(regiao, "Norte");
        ASSERT_FALSE(codigoDepois.isEmpty());
        EXPECT_NE(codigoDepois, "1");
        EXPECT_EQ(ufDepois.toStdString(), valor("uf", codigoDepois.toStdString()));
        EXPECT_EQ(regiaoDepois.toStdString(), valor("regiao", codigoDepois.toStdString()));
    }
};

} // namespace QuorvaneTest
