#pragma once
// The part of a product row that stock movement needs: code, kind text, allow-negative flag and the
// quantity on hand. Reads touch produto alone (no join). PostgreSQL only.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "platform/uTipos.h"

#include <QString>

struct TSaldoProduto : TzvEntidade {
    ZV_ENTIDADE(TSaldoProduto, Tabela("produto", "", "p"))
    ZV_PROP(int,     Codproduto,            Campo("codproduto", "", ""), PKPg)
    ZV_PROP(QString, Tipo,                  Campo("tipo", "", ""), FormatField(20, 0))
    ZV_PROP(bool,    Permitivendernegativo, Campo("permitivendernegativo", "", ""))
    ZV_PROP(double,  Quantidade,            Campo("quantidade", "", ""))

    // The kind of the Tipo text, compared whole and exactly (case, accents and blanks count); any other
    // text, the empty one included, is pNormal.
    zv::TTipoProduto TipoProduto() const { return TipoProdutoDoTexto(Tipo); }
    static zv::TTipoProduto TipoProdutoDoTexto(const QString& aTipo);
};

// The kind texts of produto.tipo (and of the exit item's TipoProduto mark).
inline const QString TextoTipoNormal = QStringLiteral("Normal");
inline const QString TextoTipoGrade = QStringLiteral("Grade");
inline const QString TextoTipoProdutoBaixar = QStringLiteral("Produto Baixar");
inline const QString TextoTipoComposto = QStringLiteral("Composto");
inline const QString TextoTipoAcrescimo = QStringLiteral("Acréscimo");
