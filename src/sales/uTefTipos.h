#pragma once
// The card-terminal (TEF) financing kinds, in the order the family's card-terminal library numbers them.
enum TACBrTEFModalidadeFinanciamento {
    tefmfNaoDefinido,
    tefmfAVista,
    tefmfParceladoEmissor,
    tefmfParceladoEstabelecimento,
    tefmfPredatado,
    tefmfCreditoEmissor,
};
