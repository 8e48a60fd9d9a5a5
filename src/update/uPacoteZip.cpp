#include "update/uPacoteZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <vector>

namespace zv {

QString DestinoSeguroNoPacote(const QString& pasta, const QString& nome)
{
    if (nome.isEmpty() || nome.contains(QLatin1Char('\\')) || nome.contains(QChar(0)) || nome.startsWith(QLatin1Char('/'))
        || (nome.size() > 1 && nome[1] == QLatin1Char(':')))
        return {};
    for (const QString& parte : nome.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (parte == QLatin1String(".."))
            return {};
    const QString base = QDir::cleanPath(pasta);
    const QString alvo = QDir::cleanPath(base + QLatin1Char('/') + nome);
    if (!alvo.startsWith(base + QLatin1Char('/')))
        return {};
    return alvo;
}

bool ExtraiPacoteZip(const QString& arquivoZip, const QString& pasta, QString& erro, const TOpcoesPacote& opcoes)
{
    int codigo = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivoZip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
    if (!z) {
        erro = QStringLiteral("pacote de atualização inválido");
        return false;
    }
    struct Fecha {
        zip_t* z;
        ~Fecha() { zip_discard(z); }
    } fecha{z};

    struct Entrada {
        zip_uint64_t indice;
        QString destino;
        bool pasta;
        mode_t modo;
    };
    std::vector<Entrada> entradas;
    const zip_int64_t total = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        const auto indice = static_cast<zip_uint64_t>(i);
        const char* nomeC = zip_get_name(z, indice, ZIP_FL_ENC_GUESS);
        const QString nome = nomeC ? QString::fromUtf8(nomeC) : QString();
        const QString destino = DestinoSeguroNoPacote(pasta, nome);
        if (destino.isEmpty()) {
            erro = QStringLiteral("entrada fora da pasta do programa recusada: %1").arg(nome);
            return false;
        }
        const bool ehPasta = nome.endsWith(QLatin1Char('/'));
        mode_t modo = opcoes.executaveis.contains(QFileInfo(destino).fileName()) ? 0755 : 0644;
        zip_uint8_t so = 0;
        zip_uint32_t atributos = 0;
        if (zip_file_get_external_attributes(z, indice, 0, &so, &atributos) == 0 && so == ZIP_OPSYS_UNIX) {
            const auto m = static_cast<mode_t>(atributos >> 16);
            if (S_ISLNK(m)) {
                erro = QStringLiteral("link simbólico no pacote recusado: %1").arg(nome);
                return false;
            }
            if (m & 0777)
                modo = m & 0777;
        }
        entradas.push_back({indice, destino, ehPasta, modo});
    }

    // Every file is first written whole beside its place; only when all of them are, they take their
    // places, so a damaged archive changes nothing.
    struct Pronto {
        QByteArray temporario, destino;
    };
    std::vector<Pronto> prontos;
    auto descarta = [&prontos] {
        for (const auto& p : prontos)
            ::unlink(p.temporario.constData());
    };
    const QString base = QFileInfo(pasta).canonicalFilePath();
    for (const auto& e : entradas) {
        const QString dir = e.pasta ? e.destino : QFileInfo(e.destino).path();
        QDir().mkpath(dir);
        // A folder of the program folder that is a link elsewhere must not carry files out of it.
        const QString real = QFileInfo(dir).canonicalFilePath();
        if (base.isEmpty() || real.isEmpty() || (real != base && !real.startsWith(base + QLatin1Char('/')))) {
            erro = QStringLiteral("entrada fora da pasta do programa recusada: %1").arg(e.destino);
            descarta();
            return false;
        }
        if (e.pasta)
            continue;
        QByteArray temporario = QFile::encodeName(dir + QStringLiteral("/.") + QFileInfo(e.destino).fileName() + QStringLiteral(".XXXXXX"));
        const int fd = ::mkstemp(temporario.data());
        if (fd < 0) {
            erro = QStringLiteral("falha ao extrair %1").arg(e.destino);
            descarta();
            return false;
        }
        prontos.push_back({temporario, QFile::encodeName(e.destino)});
        zip_file_t* f = zip_fopen_index(z, e.indice, 0);
        bool ok = f != nullptr;
        char buf[65536];
        while (ok) {
            const zip_int64_t lidos = zip_fread(f, buf, sizeof buf);
            if (lidos < 0)
                ok = false;
            else if (lidos == 0)
                break;
            else
                ok = ::write(fd, buf, static_cast<size_t>(lidos)) == lidos;
        }
        if (f)
            zip_fclose(f);
        ok = ok && ::fchmod(fd, e.modo) == 0 && ::fsync(fd) == 0;
        ok = (::close(fd) == 0) && ok;
        if (!ok) {
            erro = QStringLiteral("falha ao extrair %1").arg(e.destino);
            descarta();
            return false;
        }
    }

    if (opcoes.antesDeGravar && !opcoes.antesDeGravar(erro)) {
        descarta();
        return false;
    }
    for (size_t i = 0; i < prontos.size(); ++i) {
        // rename() replaces a link standing in the file's place instead of writing through it.
        if (std::rename(prontos[i].temporario.constData(), prontos[i].destino.constData()) != 0) {
            erro = QStringLiteral("falha ao extrair %1").arg(QFile::decodeName(prontos[i].destino));
            for (size_t j = i; j < prontos.size(); ++j)
                ::unlink(prontos[j].temporario.constData());
            return false;
        }
    }
    return true;
}

} // namespace zv
