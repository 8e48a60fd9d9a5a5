#pragma once
// Reader of Windows-style INI files (arquivo.ini is shared with the family's other programs).
// Section and key names compare without regard to case; values are kept raw (no quoting, no escapes),
// only the blanks around them are dropped, as the Windows profile functions do. A file that is not
// valid UTF-8 is read as Windows-1252. Writing changes only the key written and keeps every other
// line of the file as it was.
#include <QString>
#include <QStringList>
#include <vector>

namespace zv {

class TIniFile {
public:
    TIniFile() = default;
    explicit TIniFile(const QString& arquivo);

    const QString& FileName() const { return FArquivo; }
    bool Existe() const { return FExiste; }
    void Recarregar();

    QString ReadString(const QString& secao, const QString& chave, const QString& padrao = QString()) const;
    int ReadInteger(const QString& secao, const QString& chave, int padrao = 0) const;
    bool ReadBool(const QString& secao, const QString& chave, bool padrao = false) const;
    bool ValueExists(const QString& secao, const QString& chave) const;
    bool SectionExists(const QString& secao) const;
    QStringList ReadSection(const QString& secao) const;  // key names in file order
    QStringList Sections() const;

    // Writes one key, creating the section or key when missing; every other line stays untouched.
    // Raises std::runtime_error when the file cannot be written.
    void WriteString(const QString& secao, const QString& chave, const QString& valor);

    // Parses INI text directly (used by tests and by readers of embedded settings).
    static TIniFile FromText(const QString& texto);

private:
    struct Linha { QString texto; QString secao; QString chave; QString valor; bool ehChave = false; bool ehSecao = false; };
    void analisa(const QString& texto);
    const Linha* procura(const QString& secao, const QString& chave) const;

    QString FArquivo;
    bool FExiste = false;
    bool FUtf8 = true;
    std::vector<Linha> FLinhas;
};

} // namespace zv
