#pragma once
// The process-wide cache of mapping fragments (select, insert and key lists, table and join texts):
// computed once per record class, side and purpose, then served to every thread. The lock is held for
// one look-up or one store only; builders compute outside it, so two threads may store the same text.
#include <QString>

class TCacheMetaRTTI {
public:
    // Clears AValor; true with the text when the key is cached. False once the cache is gone (program end).
    static bool Obter(const QString& AChave, QString& AValor);
    // Adds or replaces; nothing once the cache is gone.
    static void Guardar(const QString& AChave, const QString& AValor);

    // For tests and benchmarks only: forgets every entry (the mapping itself never changes at run time).
    static void LimpaParaTestes();
    static int Quantidade();
};
