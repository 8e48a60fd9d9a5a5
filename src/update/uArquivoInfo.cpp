#include "update/uArquivoInfo.h"

#include "update/uAtualizador.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

TArquivoInfo::TArquivoInfo(const QString& Filename) : FFilename(Filename) {}

QString TArquivoInfo::GetValue(const QString& KeyName) const
{
    if (!FRegistro)
        FRegistro = zv::LeRegistroVersao(FFilename);
    return FRegistro->value(KeyName.toLower());
}

QString TArquivoInfo::ProductName() const
{
    const QString nome = GetOriginalProductName();
    if (nome == QLatin1String("Quorvane Retaguarda"))
        return QStringLiteral("QuorvaneRetaguarda");
    if (nome == QLatin1String("QuorvaneNFCe") || nome == QLatin1String("QuorvaneNFCE"))
        return QStringLiteral("QuorvanePDV");
    return nome;
}

int TArquivoInfo::Versao() const
{
    const QString texto = GetValue(QStringLiteral("FileVersion"));
    const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
    bool ok = false;
    const int v = (ponto >= 0 ? texto.left(ponto) : texto).trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool TArquivoInfo::PossuiAtualizacao() const { return Programa && Versao() < Programa->Versao; }

QString NomeAntesDoBackup(const TArquivoInfo& info)
{
    static const QRegularExpression sufixo(QStringLiteral("^\\d+(_\\d{1,3})?$"));
    const QFileInfo f(info.Filename());
    const QString nome = f.fileName();
    const QString marca = QLatin1Char('_') + info.ProductName() + QLatin1Char('_');
    const qsizetype i = nome.lastIndexOf(marca);
    if (i <= 0 || !sufixo.match(nome.mid(i + marca.size())).hasMatch())
        return {};
    return f.dir().filePath(nome.left(i));
}

void AdicionaExecutavelLista(TObjectList<TArquivoInfo>* Lista, const QString& Arquivo, bool UnicoPorProduto)
{
    if (!Lista || Arquivo.trimmed().isEmpty() || !zv::EhExecutavelDaFamilia(Arquivo))
        return;
    auto info = std::make_unique<TArquivoInfo>(Arquivo);
    if (!NomeAntesDoBackup(*info).isEmpty())
        return;
    const QString produto = info->ProductName().toUpper();
    if (!info->CompanyName().toUpper().contains(QLatin1String("FERIVON")) && !produto.startsWith(QLatin1String("QUORVANE")))
        return;
    if (UnicoPorProduto)
        for (const auto& e : *Lista)
            if (e->ProductName().toUpper() == produto)
                return;
    Lista->push_back(std::move(info));
}
