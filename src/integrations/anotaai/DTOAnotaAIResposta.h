#pragma once
// The envelope in which the Anota AI partner API wraps every answer: the verdict, a message and the
// payload ("info"; an object or array there is kept as its JSON text).
#include "integrations/anotaai/DTOAnotaAI.h"
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"

#include <QString>

#include <memory>

struct TAnotaAI_Resposta : TzvEntidade {
    ZV_ENTIDADE(TAnotaAI_Resposta)
    ZV_PROP(bool,    Success, Campo("success", "", ""))
    ZV_PROP(QString, Message, Campo("message", "", ""))
    ZV_PROP(QString, Info,    Campo("info", "", ""))

    TAnotaAI_Resposta() = default;
    // The envelope read from an answer's body; a body that is not a JSON object leaves the defaults
    // (Success false, empty texts).
    explicit TAnotaAI_Resposta(const QString& Mensagem) { zv::anotaai::PreencheDeJson(*this, Mensagem); }

    // Reads the body of an HTTP 200 answer. The status is the partner's yes: only an explicit verdict
    // against it ("success": false) refuses, so an envelope without "success" keeps Success true. False
    // (Success false, texts empty) when the body is not a JSON object: that is no answer of the partner's.
    bool LeRespostaOk(const QString& Mensagem) { return Le200(Mensagem, false); }
    // The same for an answer that carries nothing the caller needs (the acceptance's): an empty body, or
    // JSON that is no object (null, [], true), leaves the status's yes standing too. False only for a body
    // that is not JSON at all (a proxy's HTML page).
    bool LeRespostaSemConteudo(const QString& Mensagem) { return Le200(Mensagem, true); }

    // The order-list page in Info (the caller owns it; empty when Info is not an object).
    std::unique_ptr<TAnotaAI_ConsultaPedido> GetRetConsultaPedido() const
    {
        auto pagina = std::make_unique<TAnotaAI_ConsultaPedido>();
        pagina->Parse(Info);
        return pagina;
    }

private:
    bool Le200(const QString& Mensagem, bool SemConteudo)
    {
        Success = true;
        bool json = false;
        if (zv::anotaai::PreencheDeJson(*this, Mensagem, &json) || (SemConteudo && (json || Mensagem.trimmed().isEmpty())))
            return true;
        Success = false;
        return false;
    }
};
