#pragma once
// What the download and updater tests share: a temporary program folder, the maker's download site as
// an HTTPS fake trusted through the CA-file setting, the version service as a plain HTTP fake, the
// family's executables as small shell scripts with a sidecar version record, and zip packages built
// with libzip.
#include "update/uAtualizador.h"
#include "fakes/FakeHttpServer.h"
#include "platform/Configuracoes.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/VersaoExecutavel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace QuorvaneTest {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

inline const fake::OpcoesTls& CertificadoTeste()
{
    static QTemporaryDir pasta;
    static const fake::OpcoesTls tls = fake::GeraCertificadoTeste(pasta.path().toStdString());
    return tls;
}

inline QByteArray LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void GravaArquivo(const QString& caminho, const QByteArray& dados, QFile::Permissions permissoes = {})
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(dados);
    f.close();
    if (permissoes)
        f.setPermissions(permissoes);
}

inline QByteArray RegistroVersao(const QString& produto, const QString& versao, const QString& empresa = QStringLiteral("Ferivon"))
{
    return QStringLiteral("CompanyName=%1\nProductName=%2\nInternalName=%2\nFileVersion=%3\n").arg(empresa, produto, versao).toUtf8();
}

// A script that leaves `marca` (with its arguments) in the program folder when it runs.
inline QByteArray ScriptMarca(const QString& marca)
{
    return QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/%1.tmp\"\nmv \"$(dirname \"$0\")/%1.tmp\" \"$(dirname \"$0\")/%1\"\n")
        .arg(marca)
        .toUtf8();
}

inline const QFile::Permissions Executavel = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// An executable of the family: a script with the execute bit and a sidecar version record.
inline void CriaExecutavel(const QString& caminho, const QString& produto, const QString& versao, const QString& marca)
{
    GravaArquivo(caminho, ScriptMarca(marca), Executavel);
    GravaArquivo(zv::ArquivoRegistroVersao(caminho), RegistroVersao(produto, versao));
}

struct EntradaZip {
    std::string nome;
    QByteArray dados;
    unsigned modo = 0;   // Unix mode bits (with the file type); 0: no Unix attributes
};

inline QByteArray MontaZip(const std::vector<EntradaZip>& entradas)
{
    QTemporaryDir tmp;
    const QByteArray caminho = QFile::encodeName(tmp.filePath(QStringLiteral("p.zip")));
    int erro = 0;
    zip_t* z = zip_open(caminho.constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z)
        return {};
    std::vector<QByteArray> guardados;
    guardados.reserve(entradas.size());
    for (const auto& e : entradas) {
        guardados.push_back(e.dados);
        zip_source_t* s = zip_source_buffer(z, guardados.back().constData(), static_cast<zip_uint64_t>(guardados.back().size()), 0);
        const zip_int64_t i = zip_file_add(z, e.nome.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (i >= 0 && e.modo)
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(e.modo) << 16);
    }
    zip_close(z);
    return LeArquivo(QFile::decodeName(caminho));
}

// The program folder in a temporary folder, the download site and the version service on loopback.
class AmbienteAtualizacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        zv::DefinePastaPrograma(pasta.path());
        zv::DefineConfiguracaoTeste(QStringLiteral("tls"), QStringLiteral("arquivo_ca"), qs(CertificadoTeste().certificado));
        zv::DefineConfiguracaoTeste(QStringLiteral("download"), QStringLiteral("url_base"), qs(site.Url()));
        zv::DefineConfiguracaoTeste(QStringLiteral("atualizacao"), QStringLiteral("url_versao"), qs(versoes.Url()));
        versoes.Manipula("GET", "/getversao", [p = programas](const fake::Requisicao& r) {
            std::lock_guard<std::mutex> l(p->first);
            const auto it = p->second.find(r.Parametro("projeto"));
            return it == p->second.end() ? fake::Resposta(404, "") : fake::Resposta(200, it->second);
        });
    }
    void TearDown() override
    {
        zv::atualizacaoapi::FinalizaAtualizacaoAPI();
        zv::atualizacaoapi::DefineFabricaStatusAPI({});
        zv::DefineExecutavelAtual(QString());
        zv::LimpaConfiguracoesTeste();
        zv::DefinePastaPrograma(QString());
    }

    QString caminho(const QString& nome) const { return pasta.filePath(nome); }
    // The files of the program folder (hidden ones too), by name; the program's log is not counted.
    QStringList arquivos() const
    {
        QStringList r = QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        r.removeAll(QFileInfo(zv::ArquivoLog()).fileName());
        return r;
    }
    // The version service's answer for one project (projects without one get 404).
    void respondeVersao(const std::string& projeto, int versao, const std::string& url)
    {
        std::lock_guard<std::mutex> l(programas->first);
        programas->second[projeto] = "{\"codprogramas\":1,\"nomeprograma\":\"" + projeto + "\",\"versao\":"
                                     + std::to_string(versao) + ",\"projeto\":\"" + projeto + "\",\"url\":\"" + url + "\"}";
    }
    bool espera(const std::function<bool()>& condicao, int ms = 10000) { return QTest::qWaitFor(condicao, ms); }

    QTemporaryDir pasta;
    fake::FakeHttpServer site{CertificadoTeste()};
    fake::FakeHttpServer versoes;
    std::shared_ptr<std::pair<std::mutex, std::map<std::string, std::string>>> programas =
        std::make_shared<std::pair<std::mutex, std::map<std::string, std::string>>>();
};

} // namespace QuorvaneTest
