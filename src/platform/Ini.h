#pragma once
// Reader of Windows-style INI files (arquivo.ini is shared with the family's other programs).
// Section and key names compare without regard to case. Values are read as the Windows profile
// functions read them: the blanks around them are dropped, then one pair of enclosing double or single
// quotes; nothing else (no escapes, no inline comments). Integers and Booleans are read as the
// platform's INI reader reads them: a Boolean is an integer, true when not zero, and anything that is
// not a number gives the default. Lines end at CR LF, LF or a lone CR. A file that starts with the
// UTF-8 byte-order mark is UTF-8 (invalid bytes read as U+FFFD); otherwise valid UTF-8 is read as
// UTF-8 and anything else as Windows-1252. Writing changes only the line of the key written (in the
// file's own encoding and line ending) and gives every other line back byte for byte.
#include <QByteArray>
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
    // The file is there but could not be read (no permission for this user, a folder of that name): why,
    // in the system's words. Empty when it was read or is missing. Its keys then read as missing ones.
    const QString& ErroLeitura() const { return FErroLeitura; }
    void Recarregar();

    QString ReadString(const QString& secao, const QString& chave, const QString& padrao = QString()) const;
    int ReadInteger(const QString& secao, const QString& chave, int padrao = 0) const;
    bool ReadBool(const QString& secao, const QString& chave, bool padrao = false) const;
    bool ValueExists(const QString& secao, const QString& chave) const;
    bool SectionExists(const QString& secao) const;
    QStringList ReadSection(const QString& secao) const;  // key names in file order
    QStringList Sections() const;

    // Writes one key, creating the section or key when missing; every other line stays untouched.
    // Raises std::runtime_error when the file cannot be written, or could not be read (its other lines
    // would be lost).
    void WriteString(const QString& secao, const QString& chave, const QString& valor);

    // Parses INI text directly (used by tests and by readers of embedded settings).
    static TIniFile FromText(const QString& texto);
    // The integer of an INI value as ReadInteger reads it ("0x" and "$" hexadecimal too); false when the
    // text is not one.
    static bool LeInteiro(const QString& texto, int& valor);

private:
    struct Linha {
        QString texto;
        QByteArray bruto;   // the line's bytes as in the file, without its ending
        QByteArray fim;     // its ending: CR LF, LF, CR or nothing on the last line
        QString secao;
        QString chave;
        QString valor;
        bool ehChave = false;
        bool ehSecao = false;
    };
    void analisa(const QString& texto);
    void analisaLinha(Linha& l, QString& secaoAtual) const;
    QByteArray codifica(const QString& texto) const;
    QByteArray fimPadrao() const;
    const Linha* procura(const QString& secao, const QString& chave) const;

    QString FArquivo;
    bool FExiste = false;
    QString FErroLeitura;
    bool FUtf8 = false;   // the file is UTF-8 (a byte-order mark, or valid UTF-8 beyond ASCII)
    QByteArray FBom;
    std::vector<Linha> FLinhas;
};

} // namespace zv
