#pragma once
// Turning a city name and state, as a delivery platform sends them, into a city of the register.
#include "config/uControllerComum.h"
#include "registers/DTOCidade.h"

#include <QString>

class TzvDataSet;

#include <memory>

namespace controller::cidade {

std::shared_ptr<izvDAO<TCidade>> GetDao();

// codcidade of a city whose name contains NomeCidade and, when Uf is not blank, whose state contains Uf
// (both trimmed, cut to 41 and 2 characters, compared without regard to case or accents; "%", "_" and
// "\" stand for themselves). A city named exactly so wins over one that only contains the name (the
// "Bom Jesus" of a state that also has "Bom Jesus do Oeste"), then the lowest code. A blank name, no
// match, or a match with a code below 1 gives the issuer's city (GetCodCidadeEmitente(0)), which
// raises "Argument out of range" when there is no issuer. Database errors reach the caller.
int GetCodCidade(const QString& Uf, const QString& NomeCidade);
// GetCodCidade's look-up as a select of one column (codcidade, at most one row) with the named
// parameters VinculaBuscaCidade binds, so another statement can carry it; empty for a blank name.
QString SqlBuscaCidade(const QString& Uf, const QString& NomeCidade);
void VinculaBuscaCidade(TzvDataSet& q, const QString& Uf, const QString& NomeCidade);
// The city found by that select, or the issuer's city when it found none (as GetCodCidade).
int CodCidadeOuEmitente(int CodCidade);

// The text as part of a LIKE pattern that matches it literally: "\", "%" and "_" escaped with "\".
QString EscapaPadraoLike(const QString& aTexto);

} // namespace controller::cidade
