#!/usr/bin/env bash
# Four scripts/pg start at the same moment, each for a folder named relative to the current one: each
# must end with its own server on its own port. First from nothing (initdb in parallel), then once more
# with the clusters made and no port remembered, so the four choose a port at the same moment. Last, a
# cluster stopped while another starts gets its own port back.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
base=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-pg-juntos-XXXXXX")
chmod 755 "$base"   # the clusters' owner (postgres, when run as root) must reach their folders
cd "$base"
pastas=(c1 c2 c3 c4)
limpa() {
  cd /
  for p in "${pastas[@]}"; do "$root/scripts/pg" stop "$base/$p" >/dev/null 2>&1 || true; done
  rm -rf "$base"
}
trap limpa EXIT
falha() { echo "FALHOU: $*" >&2; exit 1; }

inicia_juntos() {
  local rodada=$1 p pids=() i=0
  for p in "${pastas[@]}"; do
    "$root/scripts/pg" start "$p" > "$p.saida" 2>&1 &
    pids+=($!)
  done
  for p in "${pastas[@]}"; do
    wait "${pids[$i]}" || falha "$rodada: start $p terminou com erro: $(cat "$p.saida")"
    i=$((i + 1))
  done
  local portas=()
  for p in "${pastas[@]}"; do
    local porta
    porta=$(tail -n 1 "$p.saida")
    [[ "$porta" =~ ^[0-9]+$ ]] || falha "$rodada: start $p não deu uma porta: $(cat "$p.saida")"
    portas+=("$porta")
    # Answered by this folder's own server, not by another cluster that took the same port.
    local pasta_dados
    pasta_dados=$(PGCONNECT_TIMEOUT=10 psql -X -h 127.0.0.1 -p "$porta" -U postgres -d postgres -tA \
                  -c "select 1, current_setting('data_directory')" 2>&1) \
      || falha "$rodada: o cluster $p não aceita conexões na porta $porta: $pasta_dados"
    [ "$pasta_dados" = "1|$base/$p/data" ] || falha "$rodada: a porta $porta de $p responde por outro cluster: $pasta_dados"
  done
  [ "$(printf '%s\n' "${portas[@]}" | sort -u | wc -l)" -eq 4 ] || falha "$rodada: portas repetidas: ${portas[*]}"
}

inicia_juntos "clusters novos"

for p in "${pastas[@]}"; do
  "$root/scripts/pg" stop "$p"
  [ ! -e "$p/data/postmaster.pid" ] || falha "stop $p (pasta relativa) deixou o servidor no ar"
  rm "$p/port"
done

inicia_juntos "clusters parados, sem porta lembrada"

# A stopped cluster keeps its port: a new cluster started meanwhile takes another, and the stopped one
# comes back where the programs set up for it look for it.
porta_c1=$(cat c1/port)
"$root/scripts/pg" stop c1
pastas+=(c5)
porta_c5=$("$root/scripts/pg" start c5 | tail -n 1)
[ "$porta_c5" != "$porta_c1" ] || falha "o cluster novo tomou a porta $porta_c1 do cluster parado"
[ "$("$root/scripts/pg" start c1 | tail -n 1)" = "$porta_c1" ] || falha "o cluster parado não voltou à porta $porta_c1"
echo "1 passed, 0 failed"
