#include "persistence/compression/ZLibFramework.h"

#include <QFile>

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

// ---- Names and the exception's text -----------------------------------------------------------

QString ZLibNome(TZLibModeType v)
{
    return v == TZLibModeType::Base64 ? QStringLiteral("Base64") : QStringLiteral("Data");
}

QString ZLibNome(TZLibOperationType v)
{
    return v == TZLibOperationType::Compress ? QStringLiteral("Compress") : QStringLiteral("Decompress");
}

QString ZLibNome(TZLibAlgorithmType v)
{
    return v == TZLibAlgorithmType::Deflate ? QStringLiteral("Deflate") : QStringLiteral("GZip");
}

QString EZLibException::ToString() const
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Mode: %1").arg(ZLibNome(FMode)) + crlf +
           QStringLiteral("Operation: %1").arg(ZLibNome(FOperation)) + crlf +
           QStringLiteral("Algorithm: %1").arg(ZLibNome(FAlgorithm)) + crlf +
           QStringLiteral("Encoding Fail: %1").arg(FEncodingFail ? QStringLiteral("True") : QStringLiteral("False")) +
           crlf + QStringLiteral("Message: %1").arg(Message()) + crlf + QStringLiteral("Hint: %1").arg(FHint);
}

// ---- Shared steps ------------------------------------------------------------------------------

namespace zv::zlib {

namespace {
QString MensagemZLib(const z_stream& z, int codigo)
{
    if (z.msg != nullptr)
        return QString::fromLatin1(z.msg);
    return QString::fromLatin1(zError(codigo));
}

constexpr qsizetype Bloco = qsizetype(1) << 20;   // input handed to zlib 1 MiB at a time
} // namespace

int NivelZLib(TZLibCompressionLevelType nivel)
{
    switch (nivel) {
    case TZLibCompressionLevelType::None: return Z_NO_COMPRESSION;
    case TZLibCompressionLevelType::Fastest: return Z_BEST_SPEED;
    case TZLibCompressionLevelType::Default: return Z_DEFAULT_COMPRESSION;
    case TZLibCompressionLevelType::Max: return Z_BEST_COMPRESSION;
    }
    return Z_BEST_COMPRESSION;
}

int WindowBits(TZLibAlgorithmType algoritmo)
{
    return algoritmo == TZLibAlgorithmType::Deflate ? 15 : 31;
}

QByteArray Comprime(QByteArrayView entrada, int nivel, int windowBits)
{
    const char* dados = entrada.data();
    const qsizetype tamanho = entrada.size();
    z_stream z;
    std::memset(&z, 0, sizeof z);
    int r = deflateInit2(&z, nivel, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    if (r != Z_OK)
        throw ErroZLib(MensagemZLib(z, r), true);
    // One output buffer of the worst-case size: no reallocation, no copy on the way out.
    QByteArray saida;
    const uLong limite = deflateBound(&z, static_cast<uLong>(tamanho));
    try {
        saida.resize(static_cast<qsizetype>(limite));
    } catch (const std::bad_alloc&) {
        deflateEnd(&z);
        throw ErroZLib(QStringLiteral("Memória insuficiente para compactar."), false);
    }
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = static_cast<uInt>(limite);
    qsizetype lido = 0;
    do {
        const qsizetype n = std::min(Bloco, tamanho - lido);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados + lido));
        z.avail_in = static_cast<uInt>(n);
        lido += n;
        const int flush = lido == tamanho ? Z_FINISH : Z_NO_FLUSH;
        r = deflate(&z, flush);
        if (r == Z_STREAM_ERROR || (flush == Z_FINISH && r != Z_STREAM_END) || z.avail_in != 0) {
            const QString m = MensagemZLib(z, r == Z_OK ? Z_BUF_ERROR : r);
            deflateEnd(&z);
            throw ErroZLib(m, true);
        }
    } while (lido < tamanho);
    saida.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return saida;
}

QByteArray Descomprime(QByteArrayView entrada, int windowBits, qsizetype limite)
{
    const char* dados = entrada.data();
    const qsizetype tamanho = entrada.size();
    z_stream z;
    std::memset(&z, 0, sizeof z);
    int r = inflateInit2(&z, windowBits);
    if (r != Z_OK)
        throw ErroZLib(MensagemZLib(z, r), true);
    QByteArray saida;
    // A first guess of the size; grown by doubling, never past the cap.
    qsizetype capacidade = std::min(limite, std::max<qsizetype>(4096, tamanho * 4));
    qsizetype escrito = 0;
    qsizetype lido = 0;
    try {
        saida.resize(capacidade);
        for (;;) {
            if (z.avail_in == 0 && lido < tamanho) {
                const qsizetype n = std::min(Bloco, tamanho - lido);
                z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados + lido));
                z.avail_in = static_cast<uInt>(n);
                lido += n;
            }
            if (escrito == capacidade) {
                if (capacidade >= limite)
                    throw ErroZLib(QStringLiteral("Dados descompactados excedem o limite de %1 bytes.").arg(limite),
                                   false);
                capacidade = std::min(limite, capacidade * 2);
                saida.resize(capacidade);
            }
            const qsizetype livre = std::min<qsizetype>(capacidade - escrito, qsizetype(1) << 30);
            z.next_out = reinterpret_cast<Bytef*>(saida.data() + escrito);
            z.avail_out = static_cast<uInt>(livre);
            r = inflate(&z, Z_NO_FLUSH);
            escrito += livre - static_cast<qsizetype>(z.avail_out);
            if (r == Z_STREAM_END)
                break;
            if (r == Z_BUF_ERROR && z.avail_in == 0 && lido == tamanho && z.avail_out != 0)
                throw ErroZLib(QStringLiteral("unexpected end of stream"), true);
            if (r != Z_OK && r != Z_BUF_ERROR)
                throw ErroZLib(MensagemZLib(z, r), true);
        }
    } catch (const std::bad_alloc&) {
        inflateEnd(&z);
        throw ErroZLib(QStringLiteral("Memória insuficiente para descompactar."), false);
    } catch (...) {
        inflateEnd(&z);
        throw;
    }
    inflateEnd(&z);
    saida.resize(escrito);
    return saida;
}

QString MD5Hex(QByteArrayView dados)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(dados.data(), static_cast<size_t>(dados.size()), md, &n, EVP_md5(), nullptr) != 1)
        throw Exception(QStringLiteral("Falha ao calcular o MD5."));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(md), static_cast<qsizetype>(n)).toHex());
}

QByteArray Base64(QByteArrayView entrada)
{
    const char* dados = entrada.data();
    const qsizetype tamanho = entrada.size();
    QByteArray saida;
    saida.resize(4 * ((tamanho + 2) / 3));
    if (tamanho == 0)
        return saida;
    // EVP_EncodeBlock takes an int length: feed it in slices that are a multiple of 3.
    constexpr qsizetype fatia = qsizetype(3) << 28;
    qsizetype feito = 0, escrito = 0;
    while (feito < tamanho) {
        const qsizetype n = std::min(fatia, tamanho - feito);
        escrito += EVP_EncodeBlock(reinterpret_cast<unsigned char*>(saida.data() + escrito),
                                   reinterpret_cast<const unsigned char*>(dados + feito), static_cast<int>(n));
        feito += n;
    }
    saida.resize(escrito);
    return saida;
}

QByteArray Base64Mime(const QByteArray& dados)
{
    const QByteArray simples = Base64(dados);
    QByteArray saida;
    saida.reserve(simples.size() + simples.size() / 76 * 2 + 2);
    // The break follows a full line of whole groups; the padded last group is written after the loop
    // that breaks lines, so 55 or 56 bytes (76 characters with padding) end without one.
    const bool preenchido = dados.size() % 3 != 0;
    for (qsizetype i = 0; i < simples.size(); i += 76) {
        const qsizetype n = std::min<qsizetype>(76, simples.size() - i);
        saida.append(simples.constData() + i, n);
        const bool ultima = i + n == simples.size();
        if (n == 76 && !(ultima && preenchido))
            saida.append("\r\n", 2);
    }
    return saida;
}

namespace {
template <class C> QByteArray DeBase64De(const C* p, qsizetype n)
{
    static const auto tabela = [] {
        std::array<signed char, 256> t{};
        t.fill(-1);
        const char* alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(alfabeto[i])] = static_cast<signed char>(i);
        return t;
    }();
    QByteArray saida;
    saida.resize(n / 4 * 3 + 3);
    char* o = saida.data();
    uint32_t acumulado = 0;
    int bits = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<uint32_t>(p[i]);
        if (c > 0xFF)
            continue;
        const int v = tabela[c];
        if (v < 0)
            continue;
        acumulado = (acumulado << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            *o++ = static_cast<char>((acumulado >> bits) & 0xFF);
        }
    }
    saida.resize(o - saida.data());
    return saida;
}
} // namespace

QByteArray DeBase64(const QByteArray& texto)
{
    return DeBase64De(reinterpret_cast<const unsigned char*>(texto.constData()), texto.size());
}

QByteArray DeBase64(const QString& texto)
{
    return DeBase64De(reinterpret_cast<const char16_t*>(texto.utf16()), texto.size());
}

} // namespace zv::zlib

// ---- The chain ---------------------------------------------------------------------------------

namespace {

using namespace zv::zlib;

QByteArray LeArquivo(const QString& nome)
{
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(nome, f.errorString()));
    QByteArray dados = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EFOpenError(QStringLiteral("Cannot read file \"%1\". %2").arg(nome, f.errorString()));
    return dados;
}

void GravaArquivo(const QString& nome, const QByteArray& dados)
{
    QFile f(nome);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFOpenError(QStringLiteral("Cannot create file \"%1\". %2").arg(nome, f.errorString()));
    if (f.write(dados) != dados.size() || !f.flush())
        throw EFOpenError(QStringLiteral("Cannot write file \"%1\". %2").arg(nome, f.errorString()));
}

QByteArray LeStream(QIODevice& s)
{
    if (!s.isOpen())
        s.open(QIODevice::ReadOnly);
    if (!s.isSequential())
        s.seek(0);
    QByteArray dados;
    char buf[4096];
    for (;;) {
        const qint64 n = s.read(buf, sizeof buf);
        if (n <= 0)
            break;
        dados.append(buf, static_cast<qsizetype>(n));
    }
    return dados;
}

class TZLibResult final : public IZLibResult {
public:
    TZLibResult(TZLibOperationType pOperation, TZLibModeType pMode, TZLibAlgorithmType pAlgorithm, QByteArray pBytes,
                QString pMD5Input, QString pMD5Result)
        : FOperation(pOperation), FMode(pMode), FAlgorithm(pAlgorithm), FBytes(std::move(pBytes)),
          FMD5Input(std::move(pMD5Input)), FMD5Result(std::move(pMD5Result))
    {
        FStream.setBuffer(&FBytes);
        FStream.open(QIODevice::ReadOnly);
    }

    TZLibModeType Mode() const override { return FMode; }
    TZLibOperationType Operation() const override { return FOperation; }
    TZLibAlgorithmType Algorithm() const override { return FAlgorithm; }
    QString MD5Input() const override { return FMD5Input; }
    QString MD5Result() const override { return FMD5Result; }
    QString ToString(zv::TEncoding pEncoding) const override
    {
        try {
            return zv::Decodifica(FBytes, pEncoding);
        } catch (const std::exception& e) {
            throw EZLibException(FMode, FOperation, FAlgorithm, QString::fromUtf8(e.what()),
                                 QStringLiteral("%1[%2]").arg(QStringLiteral("Verificar o Encoding."),
                                                              zv::NomeEncoding(pEncoding)),
                                 true);
        }
    }
    QString ToString() const override { return ToString(zv::TEncoding::UTF8); }
    QIODevice* Stream() override { return &FStream; }
    const QByteArray& Bytes() const override { return FBytes; }
    void SaveToFile(const QString& pFileName) const override { GravaArquivo(pFileName, FBytes); }

private:
    TZLibOperationType FOperation;
    TZLibModeType FMode;
    TZLibAlgorithmType FAlgorithm;
    QByteArray FBytes;
    QBuffer FStream;
    QString FMD5Input;
    QString FMD5Result;
};

// Compression methods of one algorithm in Base64 mode.
class TZLibMethodsCompressionBase64 final : public IZLibMethodsCompression,
                                            public std::enable_shared_from_this<TZLibMethodsCompressionBase64> {
public:
    TZLibMethodsCompressionBase64(const IZLibAlgorithmCompressionPtr& pParent, TZLibAlgorithmType pAlgorithm)
        : FParent(pParent), FZLibAlgorithmType(pAlgorithm) {}

    IZLibMethodsCompressionPtr Level(TZLibCompressionLevelType pLevel) override
    {
        FCompressionLevel = pLevel;
        return shared_from_this();
    }
    IZLibResultPtr Text(const QString& pText) override { return Text(pText, zv::TEncoding::UTF8); }
    IZLibResultPtr Text(const QString& pText, zv::TEncoding pEncoding) override
    {
        QByteArray bytes;
        try {
            bytes = zv::Codifica(pText, pEncoding);
        } catch (const std::exception& e) {
            throw Erro(e, QStringLiteral("Verificar se o valor passado no parâmetro pode ser condificado."), true);
        }
        return Processa(bytes);
    }
    IZLibResultPtr TextToFile(const QString& pText, const QString& pFileName) override
    {
        IZLibResultPtr r = Text(pText);
        r->SaveToFile(pFileName);
        return r;
    }
    IZLibResultPtr FromFile(const QString& pFileName) override { return Processa(LeArquivo(pFileName)); }
    IZLibResultPtr FromStream(QIODevice& pStream) override { return Processa(LeStream(pStream)); }

private:
    EZLibException Erro(const std::exception& e, const QString& dica, bool encoding) const
    {
        return EZLibException(FZLibModeType, FZLibOperationType, FZLibAlgorithmType, QString::fromUtf8(e.what()), dica,
                              encoding);
    }

    IZLibResultPtr Processa(const QByteArray& bytes)
    {
        const QString md5Entrada = MD5Hex(bytes);
        QByteArray compactado;
        try {
            compactado = Comprime(bytes, NivelZLib(FCompressionLevel), WindowBits(FZLibAlgorithmType));
        } catch (const ErroZLib& e) {
            throw Erro(e, e.DaZLib ? QStringLiteral("Falha na compactação.") : QStringLiteral("Erro geral."), false);
        } catch (const std::exception& e) {
            throw Erro(e, QStringLiteral("Erro geral."), false);
        }
        QByteArray codificado;
        try {
            codificado = Base64(compactado);
        } catch (const std::exception& e) {
            throw Erro(e, QStringLiteral("Falha na codificação!"), true);
        }
        QString md5Resultado = MD5Hex(codificado);
        return std::make_shared<TZLibResult>(FZLibOperationType, FZLibModeType, FZLibAlgorithmType,
                                             std::move(codificado), md5Entrada, std::move(md5Resultado));
    }

    std::weak_ptr<IZLibAlgorithmCompression> FParent;
    TZLibModeType FZLibModeType = TZLibModeType::Base64;
    TZLibOperationType FZLibOperationType = TZLibOperationType::Compress;
    TZLibAlgorithmType FZLibAlgorithmType;
    TZLibCompressionLevelType FCompressionLevel = TZLibCompressionLevelType::Max;
};

class TZLibMethodsDecompressionBase64 final : public IZLibMethodsDecompression {
public:
    TZLibMethodsDecompressionBase64(const IZLibAlgorithmDecompressionPtr& pParent, TZLibAlgorithmType pAlgorithm)
        : FParent(pParent), FZLibAlgorithmType(pAlgorithm) {}

    IZLibResultPtr Text(const QString& pText) override
    {
        QByteArray bytes;
        try {
            bytes = DeBase64(pText);
        } catch (const std::exception& e) {
            throw Erro(e,
                       QStringLiteral("Verificar se o valor passado no parâmetro está codificado para ser decoficado."),
                       true);
        }
        QByteArray saida = Descompacta(bytes);
        QString md5Resultado = MD5Hex(saida);
        return std::make_shared<TZLibResult>(FZLibOperationType, FZLibModeType, FZLibAlgorithmType, std::move(saida),
                                             MD5Hex(pText.toUtf8()), std::move(md5Resultado));
    }
    IZLibResultPtr TextToFile(const QString& pText, const QString& pFileName) override
    {
        IZLibResultPtr r = Text(pText);
        r->SaveToFile(pFileName);
        return r;
    }
    IZLibResultPtr FromFile(const QString& pFileName) override { return Binario(LeArquivo(pFileName)); }
    IZLibResultPtr FromStream(QIODevice& pStream) override { return Binario(LeStream(pStream)); }

private:
    EZLibException Erro(const std::exception& e, const QString& dica, bool encoding) const
    {
        return EZLibException(FZLibModeType, FZLibOperationType, FZLibAlgorithmType, QString::fromUtf8(e.what()), dica,
                              encoding);
    }

    QByteArray Descompacta(const QByteArray& bytes) const
    {
        try {
            return Descomprime(bytes, WindowBits(FZLibAlgorithmType));
        } catch (const ErroZLib& e) {
            throw Erro(e,
                       e.DaZLib ? QStringLiteral("Verificar se o valor passado no parâmetro para ser descompactado foi "
                                                 "compactado utilizando o algoritimo \"%1\".")
                                      .arg(ZLibNome(FZLibAlgorithmType))
                                : QStringLiteral("Erro geral."),
                       false);
        } catch (const std::exception& e) {
            throw Erro(e, QStringLiteral("Erro geral."), false);
        }
    }

    IZLibResultPtr Binario(const QByteArray& entrada) const
    {
        QByteArray saida = Descompacta(entrada);
        QString md5Resultado = MD5Hex(saida);
        return std::make_shared<TZLibResult>(FZLibOperationType, FZLibModeType, FZLibAlgorithmType, std::move(saida),
                                             MD5Hex(entrada), std::move(md5Resultado));
    }

    std::weak_ptr<IZLibAlgorithmDecompression> FParent;
    TZLibModeType FZLibModeType = TZLibModeType::Base64;
    TZLibOperationType FZLibOperationType = TZLibOperationType::Decompress;
    TZLibAlgorithmType FZLibAlgorithmType;
};

class TZLibAlgorithmCompressionBase64 final : public IZLibAlgorithmCompression,
                                              public std::enable_shared_from_this<TZLibAlgorithmCompressionBase64> {
public:
    explicit TZLibAlgorithmCompressionBase64(const IZLibOperationPtr& pParent) : FParent(pParent) {}
    void Cria()
    {
        FDeflate = std::make_shared<TZLibMethodsCompressionBase64>(shared_from_this(), TZLibAlgorithmType::Deflate);
        FGzip = std::make_shared<TZLibMethodsCompressionBase64>(shared_from_this(), TZLibAlgorithmType::GZip);
    }
    IZLibMethodsCompressionPtr Deflate() override { return FDeflate; }
    IZLibMethodsCompressionPtr GZip() override { return FGzip; }
    IZLibOperationPtr End() override { return FParent.lock(); }

private:
    std::weak_ptr<IZLibOperation> FParent;
    IZLibMethodsCompressionPtr FDeflate, FGzip;
};

class TZLibAlgorithmDecompressionBase64 final : public IZLibAlgorithmDecompression,
                                                public std::enable_shared_from_this<TZLibAlgorithmDecompressionBase64> {
public:
    explicit TZLibAlgorithmDecompressionBase64(const IZLibOperationPtr& pParent) : FParent(pParent) {}
    void Cria()
    {
        FDeflate = std::make_shared<TZLibMethodsDecompressionBase64>(shared_from_this(), TZLibAlgorithmType::Deflate);
        FGzip = std::make_shared<TZLibMethodsDecompressionBase64>(shared_from_this(), TZLibAlgorithmType::GZip);
    }
    IZLibMethodsDecompressionPtr Deflate() override { return FDeflate; }
    IZLibMethodsDecompressionPtr GZip() override { return FGzip; }
    IZLibOperationPtr End() override { return FParent.lock(); }

private:
    std::weak_ptr<IZLibOperation> FParent;
    IZLibMethodsDecompressionPtr FDeflate, FGzip;
};

class TZLibBase64 final : public IZLibOperation, public std::enable_shared_from_this<TZLibBase64> {
public:
    void Cria()
    {
        auto c = std::make_shared<TZLibAlgorithmCompressionBase64>(shared_from_this());
        c->Cria();
        FCompress = c;
        auto d = std::make_shared<TZLibAlgorithmDecompressionBase64>(shared_from_this());
        d->Cria();
        FDecompress = d;
    }
    IZLibAlgorithmCompressionPtr Compress() override { return FCompress; }
    IZLibAlgorithmDecompressionPtr Decompress() override { return FDecompress; }

private:
    IZLibAlgorithmCompressionPtr FCompress;
    IZLibAlgorithmDecompressionPtr FDecompress;
};

} // namespace

IZLibOperationPtr NewZLibBase64()
{
    auto op = std::make_shared<TZLibBase64>();
    op->Cria();
    return op;
}
