#include "integrations/ifood/uStatusLojaIfood.h"

#include "config/uControllerComum.h"

using namespace zv::ifood;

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
    const json documento = zv::json::LeJsonExterno(vJson);
    if (documento.is_discarded())
        return Create(nullptr);
    if (!documento.is_array())
        throw EInvalidCast();
    return Create(&documento);
}
