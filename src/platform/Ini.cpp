#include "platform/Ini.h"
#include "platform/Regional.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace zv {

TIniFile::TIniFile(const QString& arquivo) : FArquivo(arquivo) { Recarregar(); }

void TIniFile::Recarregar()
{
    FLinhas.clear();
    QFile f(FArquivo);
    FExiste = f.exists();
    if (!FExiste || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    QString texto;
    FUtf8 = Regional::EhUtf8Valido(bytes);
    texto = FUtf8 ? QString::fromUtf8(bytes) : Regional::DeWindows1252(bytes);
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    analisa(texto);
}

TIniFile TIniFile::FromText(const QString& texto)
{
    TIniFile ini;
    ini.FExiste = true;
    ini.analisa(texto);
    return ini;
}

void TIniFile::analisa(const QString& texto)
{
    QString secaoAtual;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        QString bruta = linhas[i];
        if (bruta.endsWith(QLatin1Char('\r')))
            bruta.chop(1);
        if (i == linhas.size() - 1 && bruta.isEmpty())
            break;  // the text ended with a line break
        Linha l;
        l.texto = bruta;
        const QString t = bruta.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'))) {
            secaoAtual = t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
            l.ehSecao = true;
            l.secao = secaoAtual;
        } else if (!t.isEmpty() && !t.startsWith(QLatin1Char(';')) && t.contains(QLatin1Char('='))) {
            const int p = t.indexOf(QLatin1Char('='));
            l.ehChave = true;
            l.secao = secaoAtual;
            l.chave = t.left(p).trimmed();
            l.valor = t.mid(p + 1).trimmed();
        } else {
            l.secao = secaoAtual;
        }
        FLinhas.push_back(std::move(l));
    }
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
    if (!l)
        return padrao;
    bool ok = false;
    QString v = l->valor;
    int r = 0;
    if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) || v.startsWith(QLatin1Char('$')))
        r = v.mid(v.startsWith(QLatin1Char('$')) ? 1 : 2).toInt(&ok, 16);
    else
        r = v.toInt(&ok);
    return ok ? r : padrao;
}

bool TIniFile::ReadBool(const QString& secao, const QString& chave, bool padrao) const
{
    // Windows programs write Booleans as 0/1; any other integer reads as true, text as the default.
    const Linha* l = procura(secao, chave);
    if (!l)
        return padrao;
    bool ok = false;
    const int n = l->valor.toInt(&ok);
    if (ok)
        return n != 0;
    if (l->valor.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (l->valor.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return padrao;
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
            ultimaDaSecao = -2;
            break;
        }
        if (!l.texto.trimmed().isEmpty())
            ultimaDaSecao = i;
    }
    if (ultimaDaSecao != -2) {
        Linha nova;
        nova.ehChave = true;
        nova.secao = secao;
        nova.chave = chave;
        nova.valor = valor;
        nova.texto = chave + QLatin1Char('=') + valor;
        if (!achouSecao) {
            Linha cab;
            cab.ehSecao = true;
            cab.secao = secao;
            cab.texto = QLatin1Char('[') + secao + QLatin1Char(']');
            FLinhas.push_back(cab);
            FLinhas.push_back(nova);
        } else {
            FLinhas.insert(FLinhas.begin() + ultimaDaSecao + 1, nova);
        }
    }
    QString texto;
    for (const auto& l : FLinhas)
        texto += l.texto + QLatin1String("\r\n");
    QSaveFile f(FArquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(("Não foi possível gravar " + FArquivo).toStdString());
    f.write(FUtf8 ? texto.toUtf8() : Regional::ParaWindows1252(texto));
    if (!f.commit())
        throw std::runtime_error(("Não foi possível gravar " + FArquivo).toStdString());
    FExiste = true;
}

} // namespace zv
