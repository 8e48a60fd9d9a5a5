#!/usr/bin/env bash
# A second scripts/run while the first one's program runs: the second program is refused (here a stand-in
# that ends with 0, as the real one does after "O Quorvane Integração Já Estava Aberto"), and its run must
# end as its program did and leave the demo cluster running for the first copy. The first run stops the
# cluster when its program ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
pasta=$(mktemp -d /tmp/quorvane-run-XXXXXX)
chmod 755 "$pasta"   # the cluster's owner (postgres, when run as root) must reach its folder
primeiro=""
limpa() {
  touch "$pasta/fim"
  [ -z "$primeiro" ] || wait "$primeiro" 2>/dev/null || true
  "$root/scripts/pg" stop "$pasta/local/pg" >/dev/null 2>&1 || true
  rm -rf "$pasta" "$pasta/local/pg.lock"
}
trap limpa EXIT
falha() { echo "FALHOU: $*" >&2; exit 1; }

mkdir -p "$pasta/build/src" "$pasta/local/pg"
touch "$pasta/local/pg/.criado-pelo-run"
printf '[bd]\nhost=127.0.0.1\n\n[dadosbanco]\nporta=1\n' > "$pasta/build/src/arquivo.ini"
# The program's stand-in: the first copy runs until told to end; another copy is refused.
cat > "$pasta/build/src/QuorvaneIntegracao" <<PROG
#!/usr/bin/env bash
if [ -e "$pasta/rodando" ]; then echo "segunda copia recusada"; exit 0; fi
touch "$pasta/rodando"
while [ ! -e "$pasta/fim" ]; do sleep 0.1; done
rm -f "$pasta/rodando"
PROG
chmod +x "$pasta/build/src/QuorvaneIntegracao"

roda() { QUORVANE_BUILD="$pasta/build" QUORVANE_LOCAL="$pasta/local" QUORVANE_RUN_SEM_COMPILAR=1 DISPLAY=:0 "$root/scripts/run"; }
no_ar() { pg_isready -q -h 127.0.0.1 -p "$(cat "$pasta/local/pg/port")"; }

roda > "$pasta/primeiro.txt" 2>&1 &
primeiro=$!
for _ in $(seq 1 600); do [ -e "$pasta/rodando" ] && break; sleep 0.1; done
[ -e "$pasta/rodando" ] || falha "o primeiro run não iniciou: $(cat "$pasta/primeiro.txt")"
no_ar || falha "o cluster do primeiro run não está no ar"
grep -q "^porta=$(cat "$pasta/local/pg/port")\$" "$pasta/build/src/arquivo.ini" || falha "arquivo.ini sem a porta do cluster"

roda > "$pasta/segundo.txt" 2>&1 || falha "o segundo run terminou com $? (o programa recusado termina com 0)"
grep -q "segunda copia recusada" "$pasta/segundo.txt" || falha "o segundo programa não rodou: $(cat "$pasta/segundo.txt")"
no_ar || falha "o segundo run parou o cluster do primeiro"

touch "$pasta/fim"
wait "$primeiro" || falha "o primeiro run terminou com erro: $(cat "$pasta/primeiro.txt")"
primeiro=""
if no_ar; then falha "o primeiro run não parou o cluster que iniciou"; fi
echo "1 passed, 0 failed"
