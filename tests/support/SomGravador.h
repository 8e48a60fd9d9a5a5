#pragma once
// A sound player for tests: records what would have played, installed for the lifetime of the object.
#include "platform/Som.h"

#include <QStringList>
#include <memory>

namespace QuorvaneTest {

class SomGravador : public zv::ITocadorSom {
public:
    struct Evento {
        QString Acao;      // "toca" or "para"
        QString Arquivo;   // full path for "toca"
        bool Repetir = false;
    };
    std::vector<Evento> Eventos;
    void Toca(const QString& arquivo, bool repetir) override { Eventos.push_back({QStringLiteral("toca"), arquivo, repetir}); }
    void Para() override { Eventos.push_back({QStringLiteral("para"), QString(), false}); }
};

class SomGravado {
public:
    SomGravado() : FGravador(std::make_shared<SomGravador>()) { FAnterior = zv::InstalaTocadorSom(FGravador); }
    ~SomGravado() { zv::InstalaTocadorSom(FAnterior); }
    SomGravado(const SomGravado&) = delete;
    SomGravado& operator=(const SomGravado&) = delete;
    SomGravador* operator->() const { return FGravador.get(); }

private:
    std::shared_ptr<SomGravador> FGravador;
    std::shared_ptr<zv::ITocadorSom> FAnterior;
};

} // namespace QuorvaneTest
