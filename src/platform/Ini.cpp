#include "platform/Ini.h"
#include "platform/Regional.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace zv {

TIniFile::TIniFile(const QString& arquivo) : FArquivo(arquivo) { Recarregar(); }

namespace {

// The blanks around a value, then one pair of enclosing double or single quotes, go.
QString ValorLido(const QString& bruto)
{
    QString v = bruto.trimmed();
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

bool TemNaoAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

} // namespace

void TIniFile::Recarregar()
{
    FLinhas.clear();
    FBom.clear();
    FUtf8 = false;
    FErroLeitura.clear();
    QFile f(FArquivo);
    FExiste = f.exists();
    if (!FExiste)
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        FErroLeitura = f.errorString();
        return;
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        FErroLeitura = f.errorString();
        return;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // The mark decides: UTF-8 whatever follows, an invalid byte read as U+FFFD.
        FBom = bytes.left(3);
        bytes.remove(0, 3);
        FUtf8 = true;
    } else {
        // Pure ASCII is the same in both; a value written later goes in the code page, as the platform does.
        FUtf8 = TemNaoAscii(bytes) && Regional::EhUtf8Valido(bytes);
    }
    QString secaoAtual;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        qsizetype j = i;
        while (j < n && bytes[j] != '\r' && bytes[j] != '\n')
            ++j;
        Linha l;
        l.bruto = bytes.mid(i, j - i);
        if (j < n)
            l.fim = bytes[j] == '\r' && j + 1 < n && bytes[j + 1] == '\n' ? QByteArrayLiteral("\r\n") : bytes.mid(j, 1);
        l.texto = FUtf8 ? QString::fromUtf8(l.bruto) : Regional::DeWindows1252(l.bruto);
        analisaLinha(l, secaoAtual);
        const qsizetype passo = l.fim.size();
        FLinhas.push_back(std::move(l));
        if (passo == 0)
            break;
        i = j + passo;
    }
}

TIniFile TIniFile::FromText(const QString& texto)
{
    TIniFile ini;
    ini.FExiste = true;
    ini.FUtf8 = true;
    ini.analisa(texto);
    return ini;
}

void TIniFile::analisa(const QString& texto)
{
    QString secaoAtual;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n) {
        qsizetype j = i;
        while (j < n && texto[j] != QLatin1Char('\r') && texto[j] != QLatin1Char('\n'))
            ++j;
        Linha l;
        l.texto = texto.mid(i, j - i);
        l.bruto = codifica(l.texto);
        if (j < n)
            l.fim = texto[j] == QLatin1Char('\r') && j + 1 < n && texto[j + 1] == QLatin1Char('\n')
                        ? QByteArrayLiteral("\r\n")
                        : QByteArray(1, static_cast<char>(texto[j].unicode()));
        analisaLinha(l, secaoAtual);
        const qsizetype passo = l.fim.size();
        FLinhas.push_back(std::move(l));
        if (passo == 0)
            break;
        i = j + passo;
    }
}

void TIniFile::analisaLinha(Linha& l, QString& secaoAtual) const
{
    const QString t = l.texto.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'))) {
        secaoAtual = t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
        l.ehSecao = true;
        l.secao = secaoAtual;
    } else if (!t.isEmpty() && !t.startsWith(QLatin1Char(';')) && t.contains(QLatin1Char('='))) {
        const int p = t.indexOf(QLatin1Char('='));
        l.ehChave = true;
        l.secao = secaoAtual;
        l.chave = t.left(p).trimmed();
        l.valor = ValorLido(t.mid(p + 1));
    } else {
        l.secao = secaoAtual;
    }
}

QByteArray TIniFile::codifica(const QString& texto) const
{
    return FUtf8 ? texto.toUtf8() : Regional::ParaWindows1252(texto);
}

QByteArray TIniFile::fimPadrao() const
{
    for (const auto& l : FLinhas)
        if (!l.fim.isEmpty())
            return l.fim;
    return QByteArrayLiteral("\r\n");
}

bool TIniFile::LeInteiro(const QString& texto, int& valor)
{
    const QString v = texto.trimmed();
    bool ok = false;
    int r = 0;
    if (v.size() > 2 && v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        r = v.mid(2).toInt(&ok, 16);
    else if (v.size() > 1 && v.startsWith(QLatin1Char('$')))
        r = v.mid(1).toInt(&ok, 16);
    else
        r = v.toInt(&ok, 10);
    if (ok)
        valor = r;
    return ok;
}

const TIniFile::Linha* TIniFile::procura(const QString& secao, const QString& chave) const
{
    for (const auto& l : FLinhas)
        if (l.ehChave && l.secao.compare(secao, Qt::CaseInsensitive) == 0
            && l.chave.compare(chave, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

QString TIniFile::ReadString(const QString& secao, const QString& chave, const QString& padrao) const
{
    const Linha* l = procura(secao, chave);
    return l ? l->valor : padrao;
}

int TIniFile::ReadInteger(const QString& secao, const QString& chave, int padrao) const
{
    const Linha* l = procura(secao, chave);
    int r = padrao;
    if (l && LeInteiro(l->valor, r))
        return r;
    return padrao;
}

bool TIniFile::ReadBool(const QString& secao, const QString& chave, bool padrao) const
{
    // The platform reads a Boolean as an integer: not zero is true; "true" or any other word gives the
    // default.
    return ReadInteger(secao, chave, padrao ? 1 : 0) != 0;
}

bool TIniFile::ValueExists(const QString& secao, const QString& chave) const { return procura(secao, chave) != nullptr; }

bool TIniFile::SectionExists(const QString& secao) const
{
    for (const auto& l : FLinhas)
        if (l.ehSecao && l.secao.compare(secao, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList TIniFile::ReadSection(const QString& secao) const
{
    QStringList r;
    for (const auto& l : FLinhas)
        if (l.ehChave && l.secao.compare(secao, Qt::CaseInsensitive) == 0)
            r << l.chave;
    return r;
}

QStringList TIniFile::Sections() const
{
    QStringList r;
    for (const auto& l : FLinhas)
        if (l.ehSecao)
            r << l.secao;
    return r;
}

void TIniFile::WriteString(const QString& secao, const QString& chave, const QString& valor)
{
    if (!FErroLeitura.isEmpty())
        throw std::runtime_error(("Não foi possível gravar " + FArquivo + ": o arquivo não pôde ser lido (" + FErroLeitura + ")")
                                     .toStdString());
    int ultimaDaSecao = -1;
    bool achouSecao = false;
    for (int i = 0; i < static_cast<int>(FLinhas.size()); ++i) {
        Linha& l = FLinhas[i];
        if (l.secao.compare(secao, Qt::CaseInsensitive) != 0)
            continue;
        if (l.ehSecao) {
            achouSecao = true;
            ultimaDaSecao = i;
            continue;
        }
        if (!achouSecao)
            continue;
        if (l.ehChave && l.chave.compare(chave, Qt::CaseInsensitive) == 0) {
            l.valor = valor;
            l.texto = l.chave + QLatin1Char('=') + valor;
            l.bruto = codifica(l.texto);
            ultimaDaSecao = -2;
            break;
        }
        if (!l.texto.trimmed().isEmpty())
            ultimaDaSecao = i;
    }
    if (ultimaDaSecao != -2) {
        const QByteArray fim = fimPadrao();
        Linha nova;
        nova.ehChave = true;
        nova.secao = secao;
        nova.chave = chave;
        nova.valor = valor;
        nova.texto = chave + QLatin1Char('=') + valor;
        nova.bruto = codifica(nova.texto);
        nova.fim = fim;
        const int depoisDe = achouSecao ? ultimaDaSecao : static_cast<int>(FLinhas.size()) - 1;
        // The line the new ones follow may be the file's last, without an ending of its own.
        if (depoisDe >= 0 && FLinhas[depoisDe].fim.isEmpty())
            FLinhas[depoisDe].fim = fim;
        if (!achouSecao) {
            Linha cab;
            cab.ehSecao = true;
            cab.secao = secao;
            cab.texto = QLatin1Char('[') + secao + QLatin1Char(']');
            cab.bruto = codifica(cab.texto);
            cab.fim = fim;
            FLinhas.push_back(cab);
            FLinhas.push_back(nova);
        } else {
            FLinhas.insert(FLinhas.begin() + ultimaDaSecao + 1, nova);
        }
    }
    QByteArray bytes = FBom;
    for (const auto& l : FLinhas)
        bytes += l.bruto + l.fim;
    QSaveFile f(FArquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(("Não foi possível gravar " + FArquivo).toStdString());
    f.write(bytes);
    if (!f.commit())
        throw std::runtime_error(("Não foi possível gravar " + FArquivo).toStdString());
    FExiste = true;
}

} // namespace zv
