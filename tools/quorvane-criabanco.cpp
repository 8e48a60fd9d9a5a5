// quorvane-criabanco: creates a company database (core tables, IBGE municipalities, every migration
// script), optionally with demo data, or the migrated template database the tests clone.
//
//   quorvane-criabanco [--host H] [--porta P] [--usuario U] [--nome BANCO] [--ini arquivo.ini]
//                      [--demo] [--substituir] [--sem-municipios]
//   quorvane-criabanco --template NOME
//
// Server, port, user and database come from the arguments, else from arquivo.ini ("bd"/"host",
// "bd"/"nome", "dadosbanco"/"login", "dadosbanco"/"porta" of the file named by --ini),
// else from PGHOST, PGPORT, PGUSER. The password never comes from the command line: "dadosbanco"/"senha"
// of arquivo.ini, else PGPASSWORD or the pgpass file. The demo staff user is QUORVANE_DEMO_USUARIO
// (default "DEMO", or "bd"/"usuario" of arquivo.ini) with the password QUORVANE_DEMO_SENHA (or
// "bd"/"senha").
// A database that exists already is not recreated (unless --substituir): its pending scripts run and the
// demo data is completed. Failing statements of the scripts are written to quorvane-criabanco.log.
#include "migrations/uCriaBanco.h"
#include "platform/Ini.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace {

const char* const TextoUso =
    "uso: quorvane-criabanco [--host H] [--porta P] [--usuario U] [--nome BANCO] [--ini ARQUIVO]\n"
    "                          [--demo] [--substituir] [--sem-municipios]\n"
    "     quorvane-criabanco --template NOME\n"
    "A senha vem do arquivo.ini (dadosbanco/senha), de PGPASSWORD ou do arquivo pgpass.\n";

// A wrong command line: what is wrong and the usage on stderr, and 2.
int uso(const QString& erro = QString())
{
    QTextStream err(stderr);
    if (!erro.isEmpty())
        err << "quorvane-criabanco: " << erro << "\n";
    err << TextoUso;
    return 2;
}

QString ambiente(const char* nome) { return qEnvironmentVariable(nome).trimmed(); }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QString host, porta, usuario, nome, ini, templ;
    bool demo = false, substituir = false, municipios = true;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        auto valor = [&](QString& destino) {
            if (i + 1 >= args.size())
                return false;
            destino = args[++i];
            return true;
        };
        if (a.startsWith(QLatin1String("--senha")) || a == QLatin1String("--password"))
            return uso(QStringLiteral("a senha não é aceita na linha de comando: use o arquivo.ini, PGPASSWORD ou o arquivo pgpass"));
        else if (a == QLatin1String("--host")) { if (!valor(host)) return uso(); }
        else if (a == QLatin1String("--porta")) { if (!valor(porta)) return uso(); }
        else if (a == QLatin1String("--usuario")) { if (!valor(usuario)) return uso(); }
        else if (a == QLatin1String("--nome")) { if (!valor(nome)) return uso(); }
        else if (a == QLatin1String("--ini")) { if (!valor(ini)) return uso(); }
        else if (a == QLatin1String("--template")) { if (!valor(templ)) return uso(); }
        else if (a == QLatin1String("--demo")) demo = true;
        else if (a == QLatin1String("--substituir")) substituir = true;
        else if (a == QLatin1String("--sem-municipios")) municipios = false;
        else if (a == QLatin1String("--ajuda") || a == QLatin1String("-h") || a == QLatin1String("--help")) {
            out << TextoUso;
            return 0;
        }
        else return uso(QStringLiteral("argumento desconhecido: %1").arg(a));
    }

    zv::TIniFile arquivo;
    if (!ini.isEmpty()) {
        arquivo = zv::TIniFile(ini);
        if (!arquivo.Existe())
            return uso(QStringLiteral("arquivo não encontrado: %1").arg(ini));
    }
    auto doIni = [&](const char* secao, const char* chave) {
        return arquivo.Existe() ? arquivo.ReadString(QString::fromLatin1(secao), QString::fromLatin1(chave)).trimmed() : QString();
    };
    auto primeiro = [](std::initializer_list<QString> v, const QString& padrao) {
        for (const auto& s : v)
            if (!s.isEmpty())
                return s;
        return padrao;
    };

    zv::TOpcoesCriaBanco o;
    o.Host = primeiro({host, doIni("bd", "host"), ambiente("PGHOST")}, QStringLiteral("127.0.0.1"));
    o.Usuario = primeiro({usuario, doIni("dadosbanco", "login"), ambiente("PGUSER")}, QStringLiteral("postgres"));
    const QString textoPorta = primeiro({porta, doIni("dadosbanco", "porta"), ambiente("PGPORT")}, QStringLiteral("5432"));
    bool ok = false;
    o.Porta = textoPorta.toInt(&ok);
    if (!ok || o.Porta <= 0)
        return uso(QStringLiteral("porta inválida: %1").arg(textoPorta));
    // Only a password written in the file; otherwise libpq looks at PGPASSWORD and the pgpass file.
    if (arquivo.Existe() && arquivo.ValueExists(QStringLiteral("dadosbanco"), QStringLiteral("senha")))
        o.Senha = arquivo.ReadString(QStringLiteral("dadosbanco"), QStringLiteral("senha"));
    if (!templ.isEmpty()) {
        o.Nome = templ;
        o.Substituir = true;
    } else {
        o.Nome = primeiro({nome, doIni("bd", "nome")}, QString());
        o.Substituir = substituir;
    }
    if (o.Nome.isEmpty())
        return uso(QStringLiteral("informe o banco de dados (--nome, --template ou bd/nome do arquivo.ini)"));
    o.Municipios = municipios;
    o.Demo = demo;
    if (demo) {
        o.UsuarioDemo = primeiro({ambiente("QUORVANE_DEMO_USUARIO"), doIni("bd", "usuario")}, QStringLiteral("DEMO"));
        o.SenhaDemo = qEnvironmentVariable("QUORVANE_DEMO_SENHA");
        if (o.SenhaDemo.isEmpty() && arquivo.Existe())
            o.SenhaDemo = arquivo.ReadString(QStringLiteral("bd"), QStringLiteral("senha"));
        if (o.SenhaDemo.isEmpty())
            return uso(QStringLiteral("--demo precisa da senha do usuário de demonstração em QUORVANE_DEMO_SENHA (ou bd/senha do arquivo.ini)"));
    }
    o.Mensagem = [&out](const QString& m) {
        out << m << "\n";
        out.flush();
    };

    try {
        const auto r = zv::CriaBancoEmpresa(o);
        if (r.Falhas > 0)
            out << "Comandos com erro: veja " << zv::ArquivoLog() << "\n";
        return 0;
    } catch (const std::exception& e) {
        QTextStream(stderr) << "quorvane-criabanco: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
}
