#pragma once
// Turning a city name and state, as a delivery platform sends them, into a city of the register.
#include "config/uControllerComum.h"
#include "registers/DTOCidade.h"

#include <QString>

#include <memory>

namespace controller::cidade {

std::shared_ptr<izvDAO<TCidade>> GetDao();

// codcidade of a city whose name contains NomeCidade and, when Uf is not blank, whose state contains Uf
// (both trimmed, cut to 41 and 2 characters, compared without regard to case or accents; "%", "_" and
// "\" stand for themselves). A city named exactly so wins over one that only contains the name (the
// "Bom Jesus" of a state that also has "Bom Jesus do Oeste"), then the lowest code. A blank name, no
// match, or a match with a code below 1 gives the issuer's city (GetCodCidadeEmitente(0)), which
// raises "Argument out of range" when there is no issuer. Database errors reach the caller.
//
// The match runs on the register held in memory, read once and again whenever the register's version
// moved: the database's identity and the change counter that every statement on cidade, from any
// program, moves (cidade_versao). Reading the version is one small statement; a caller that already
// sends one may carry SqlVersaoCidades in it and hand the value to BuscaCidade.
int GetCodCidade(const QString& Uf, const QString& NomeCidade);
// The register's version as a scalar subquery (one text value), to carry in another statement.
QString SqlVersaoCidades();
// GetCodCidade's match on the register at that version (read again first when the one held differs);
// 0 for a blank name or no match, where GetCodCidade falls back to the issuer.
int BuscaCidade(const QString& Versao, const QString& Uf, const QString& NomeCidade);
// The city found, or the issuer's city when none was (as GetCodCidade).
int CodCidadeOuEmitente(int CodCidade);

// A name as the match compares it: the letters remove_acento maps taken to their plain letters, then
// lower case (remove_acento and ilike on the database side).
QString ChaveSemAcento(const QString& aTexto);

} // namespace controller::cidade
