#include "integrations/ifood/uStatusLojaIfood.h"

#include "config/uControllerComum.h"

namespace {

using json = nlohmann::ordered_json;

// The member `chave` of an object node, or none when the node is no object, the key is missing or its
// value is null.
const json* Membro(const json* no, const char* chave)
{
    if (!no || !no->is_object())
        return nullptr;
    const auto it = no->find(chave);
    if (it == no->end() || it->is_null())
        return nullptr;
    return &*it;
}

// Text of a member with the empty default; numbers and Booleans as JSON writes them.
QString Texto(const json* no, const char* chave)
{
    const json* valor = Membro(no, chave);
    if (!valor)
        return QString();
    if (valor->is_string())
        return QString::fromStdString(valor->get_ref<const std::string&>());
    if (valor->is_structured())
        throw EInvalidCast();
    return QString::fromStdString(valor->dump());
}

// An object member; none when absent, null or of another kind.
const json* Objeto(const json* no, const char* chave)
{
    const json* valor = Membro(no, chave);
    return valor && valor->is_object() ? valor : nullptr;
}

} // namespace

TiMensagem TiMensagem::New(const json* vJson)
{
    return TiMensagem{Texto(vJson, "title"), Texto(vJson, "subtitle")};
}

std::unique_ptr<TiStatusLoja> TiStatusLoja::Create(const json* vJson)
{
    auto status = std::make_unique<TiStatusLoja>();
    if (!vJson)
        return status;
    if (!vJson->is_array())
        throw EInvalidCast();
    if (vJson->empty())
        throw EArgumentOutOfRangeException();
    const json& primeiro = vJson->front();
    if (!primeiro.is_object())
        throw EInvalidCast();
    status->Status = Texto(&primeiro, "state");
    if (const json* mensagem = Objeto(&primeiro, "message")) {
        status->Titulo = Texto(mensagem, "title");
        status->SubTitulo = Texto(mensagem, "subtitle");
    }
    if (const json* validacoes = Membro(&primeiro, "validations")) {
        if (!validacoes->is_array())
            throw EInvalidCast();
        for (const json& v : *validacoes)
            status->Mensagens.push_back(TiMensagem::New(Objeto(&v, "message")));
    }
    return status;
}

std::unique_ptr<TiStatusLoja> TiStatusLoja::New(const QString& vJson)
{
    const json documento = json::parse(vJson.toStdString(), nullptr, false);
    if (documento.is_discarded())
        return Create(nullptr);
    if (!documento.is_array())
        throw EInvalidCast();
    return Create(&documento);
}
