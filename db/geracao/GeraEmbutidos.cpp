// Build-time generator: turns the data files of db/ into C++ sources compiled into the program.
//
//   GeraEmbutidos scripts PASTA SAIDA.cpp TOTAL
//       PASTA holds the migration scripts, one file a schema version, named NNNN.sql (four digits,
//       0000 … TOTAL-1). A number without a file is an empty script (the version still advances).
//       Any other name, a number beyond the last, a folder or a file that is not UTF-8 stops the build.
//   GeraEmbutidos arquivos SAIDA.cpp FUNCAO=ARQUIVO…
//       each file becomes `std::string_view zv::embutidos::FUNCAO()`.
//
// The output is written only when its content changed, so an unrelated reconfigure rebuilds nothing.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void falha(const std::string& msg)
{
    std::cerr << "GeraEmbutidos: " << msg << "\n";
    std::exit(1);
}

std::string leArquivo(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        falha("cannot read " + p.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    if (s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xEF && static_cast<unsigned char>(s[1]) == 0xBB
        && static_cast<unsigned char>(s[2]) == 0xBF)
        s.erase(0, 3);
    return s;
}

// The scripts go to PostgreSQL as UTF-8: a file in another code page would fail statement by statement
// at a customer's site, so it fails here instead.
bool utf8Valido(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int n = 0;
        if (c < 0x80) n = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2) n = 1;
        else if ((c & 0xF0) == 0xE0) n = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4) n = 3;
        else return false;
        if (n > 0 && i + n >= s.size())
            return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n + 1;
    }
    return true;
}

// One C++ expression of type std::string_view holding the bytes exactly (NULs included).
void escreveLiteral(std::ostream& out, const std::string& s)
{
    if (s.empty()) {
        out << "std::string_view()";
        return;
    }
    out << "std::string_view(\n\"";
    size_t col = 0;
    for (unsigned char c : s) {
        if (col >= 200) {
            out << "\"\n\"";
            col = 0;
        }
        switch (c) {
        case '\\': out << "\\\\"; col += 2; break;
        case '"': out << "\\\""; col += 2; break;
        case '\n': out << "\\n"; col += 2; break;
        case '\t': out << "\\t"; col += 2; break;
        case '?': out << "\\?"; col += 2; break;
        default:
            if (c >= 0x20 && c < 0x7F) {
                out << static_cast<char>(c);
                ++col;
            } else {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\%03o", c);
                out << buf;
                col += 4;
            }
        }
    }
    out << "\", " << s.size() << "u)";
}

void gravaSeMudou(const fs::path& saida, const std::string& conteudo)
{
    std::error_code ec;
    if (fs::exists(saida, ec)) {
        std::ifstream in(saida, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        if (ss.str() == conteudo)
            return;
    }
    fs::create_directories(saida.parent_path(), ec);
    const fs::path tmp = saida.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            falha("cannot write " + tmp.string());
        out << conteudo;
        if (!out)
            falha("cannot write " + tmp.string());
    }
    fs::rename(tmp, saida);
}

std::optional<int> numeroDoNome(const std::string& nome)
{
    if (nome.size() != 8 || nome.substr(4) != ".sql")
        return std::nullopt;
    for (int i = 0; i < 4; ++i)
        if (!std::isdigit(static_cast<unsigned char>(nome[i])))
            return std::nullopt;
    return std::stoi(nome.substr(0, 4));
}

int geraScripts(const fs::path& pasta, const fs::path& saida, int total)
{
    std::vector<std::string> scripts(static_cast<size_t>(total));
    std::vector<std::string> erros;
    std::error_code ec;
    if (fs::exists(pasta, ec)) {
        for (const auto& e : fs::directory_iterator(pasta)) {
            const std::string nome = e.path().filename().string();
            if (nome.empty() || nome[0] == '.' || nome == "README.md")
                continue;
            if (!e.is_regular_file()) {
                erros.push_back(nome + ": not a file");
                continue;
            }
            const auto n = numeroDoNome(nome);
            if (!n) {
                erros.push_back(nome + ": a migration script is named NNNN.sql (four digits)");
                continue;
            }
            if (*n >= total) {
                erros.push_back(nome + ": number beyond the last script (" + std::to_string(total - 1) + ")");
                continue;
            }
            std::string texto = leArquivo(e.path());
            if (!utf8Valido(texto)) {
                erros.push_back(nome + ": not valid UTF-8");
                continue;
            }
            scripts[static_cast<size_t>(*n)] = std::move(texto);
        }
    }
    if (!erros.empty()) {
        std::sort(erros.begin(), erros.end());
        for (const auto& e : erros)
            std::cerr << "GeraEmbutidos: " << (pasta / "").string() << e << "\n";
        return 1;
    }

    std::ostringstream out;
    out << "// Generated from db/migracoes by GeraEmbutidos: do not edit.\n"
           "#include \"migrations/ScriptsEmbutidos.h\"\n#include <iterator>\n\n"
           "namespace {\nconstexpr std::string_view kScripts[] = {\n";
    for (int i = 0; i < total; ++i) {
        out << "/* " << i << " */ ";
        escreveLiteral(out, scripts[static_cast<size_t>(i)]);
        out << ",\n";
    }
    out << "};\n}\n\n"
           "// One entry per schema version, no more and no fewer.\n"
           "static_assert(std::size(kScripts) == zv::embutidos::TotalScriptsMigracao,\n"
           "              \"the migration collection must hold exactly one entry per schema version\");\n\n"
           "std::string_view zv::embutidos::ScriptMigracao(int numero)\n{\n"
           "    if (numero < 0 || numero >= TotalScriptsMigracao)\n        return {};\n"
           "    return kScripts[numero];\n}\n";
    gravaSeMudou(saida, out.str());
    return 0;
}

int geraArquivos(const fs::path& saida, const std::vector<std::string>& pares)
{
    std::ostringstream out;
    out << "// Generated by GeraEmbutidos: do not edit.\n#include \"migrations/ScriptsEmbutidos.h\"\n\n";
    for (const auto& par : pares) {
        const auto eq = par.find('=');
        if (eq == std::string::npos || eq == 0)
            falha("expected FUNCAO=ARQUIVO, got " + par);
        const std::string funcao = par.substr(0, eq);
        const std::string texto = leArquivo(par.substr(eq + 1));
        if (!utf8Valido(texto))
            falha(par.substr(eq + 1) + ": not valid UTF-8");
        out << "std::string_view zv::embutidos::" << funcao << "()\n{\n    static constexpr std::string_view t = ";
        escreveLiteral(out, texto);
        out << ";\n    return t;\n}\n\n";
    }
    gravaSeMudou(saida, out.str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "scripts") {
        const int total = std::atoi(args[3].c_str());
        if (total <= 0)
            falha("bad total " + args[3]);
        return geraScripts(args[1], args[2], total);
    }
    if (args.size() >= 2 && args[0] == "arquivos")
        return geraArquivos(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    std::cerr << "usage: GeraEmbutidos scripts PASTA SAIDA.cpp TOTAL | arquivos SAIDA.cpp FUNCAO=ARQUIVO...\n";
    return 2;
}
