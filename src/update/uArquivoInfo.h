#pragma once
// TArquivoInfo: the version texts of one executable (read once, from its version record, see
// platform/VersaoExecutavel.h) and its major version compared with the version service's answer.
// AdicionaExecutavelLista collects the family's executables of a folder.
#include "persistence/mapping/zvEntidade.h"
#include "platform/VersaoExecutavel.h"

#include <QString>
#include <optional>

struct TPrograma;

class TArquivoInfo {
public:
    explicit TArquivoInfo(const QString& Filename);

    const QString& Filename() const { return FFilename; }
    // The text stored under KeyName (any case); empty when absent or when the file has no record.
    QString GetValue(const QString& KeyName) const;

    QString CompanyName() const { return GetValue(QStringLiteral("CompanyName")); }
    QString Description() const { return GetValue(QStringLiteral("FileDescription")); }
    QString InternalName() const { return GetValue(QStringLiteral("InternalName")); }
    QString LegalCopyright() const { return GetValue(QStringLiteral("LegalCopyright")); }
    QString LegalTrademarks() const { return GetValue(QStringLiteral("LegalTrademarks")); }
    QString OriginalFilename() const { return GetValue(QStringLiteral("OriginalFilename")); }
    QString ProductVersion() const { return GetValue(QStringLiteral("ProductVersion")); }
    QString Comments() const { return GetValue(QStringLiteral("Comments")); }
    // The product name, with the family's renamed products under their current names
    // ("Quorvane Retaguarda" → "QuorvaneRetaguarda", "QuorvaneNFCe"/"QuorvaneNFCE" → "QuorvanePDV").
    QString ProductName() const;
    QString GetOriginalProductName() const { return GetValue(QStringLiteral("ProductName")); }

    // The number before the first "." of FileVersion; 0 when absent or not a number.
    int Versao() const;
    // True when Programa is set and its Versao is above this file's.
    bool PossuiAtualizacao() const;

    const TPrograma* Programa = nullptr;   // set by the caller, not owned
    bool Atualizado = false;

private:
    QString FFilename;
    mutable std::optional<zv::TRegistroVersao> FRegistro;
};

// The name a file had before it was given its backup name (its own name followed by "_", its product
// name, "_" and its major version, and maybe "_1" … "_999"); empty when its name is not such a name.
QString NomeAntesDoBackup(const TArquivoInfo& info);

// Appends the TArquivoInfo of `Arquivo` to `Lista` when it is an executable of the family (a company
// name containing "FERIVON" or a product name beginning with "QUORVANE"); with UnicoPorProduto, only
// when no entry of the same product name is in the list already. A missing list, a blank name, a
// missing file, one that is not an executable with a version record, or a backup (NomeAntesDoBackup)
// adds nothing.
void AdicionaExecutavelLista(TObjectList<TArquivoInfo>* Lista, const QString& Arquivo, bool UnicoPorProduto);
