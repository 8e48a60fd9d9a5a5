#!/usr/bin/env bash
# The tools run by hand: the fake partners started by a script (input from /dev/null) on the port of
# --porta stay up and answer there until SIGTERM or SIGINT, and then end with 0; a port in use, or a wrong
# command line, ends them with 2; on a terminal, Enter still stops them. The usage asked for with --help
# ends the fakes and quorvane-criabanco with 0.
#   test_ferramentas_manuais.sh FAKE_ANOTAAI FAKE_IFOOD QUORVANE_CRIABANCO
set -euo pipefail
anotaai=$1 ifood=$2 criabanco=$3
base=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-ferramentas-XXXXXX")
pids=()
limpa() {
  local p
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  rm -rf "$base"
}
trap limpa EXIT
falha() { echo "FALHOU: $*" >&2; exit 1; }

# Starts "$1" --porta on a free port, input from /dev/null, output in $base/$2.saida and .erro; sets
# `pid` and `porta` once it printed its address. A port taken between the probe and the start is tried again.
inicia() {
  local programa=$1 nome=$2 tentativa
  for tentativa in $(seq 1 20); do
    porta=$((20000 + RANDOM % 5000))
    if (exec 3<>"/dev/tcp/127.0.0.1/$porta") 2>/dev/null; then continue; fi
    "$programa" --porta "$porta" < /dev/null > "$base/$nome.saida" 2> "$base/$nome.erro" &
    pid=$!
    pids+=("$pid")
    local i
    for i in $(seq 1 300); do
      grep -q '^url_base=' "$base/$nome.saida" && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if grep -q '^url_base=' "$base/$nome.saida"; then
      grep -qx "url_base=http://127.0.0.1:$porta" "$base/$nome.saida" \
        || falha "$nome não está na porta $porta: $(cat "$base/$nome.saida")"
      return 0
    fi
    local rc=0
    wait "$pid" || rc=$?
    [ "$rc" -eq 2 ] && grep -q "cannot be bound" "$base/$nome.erro" && continue
    falha "$nome terminou com $rc sem dar seu endereço: $(cat "$base/$nome.saida" "$base/$nome.erro")"
  done
  falha "$nome: nenhuma porta livre em 20 tentativas"
}

# The status line of one request to 127.0.0.1:$1 ("$2" method, "$3" target).
status_de() {
  timeout 20 bash -c 'exec 3<>"/dev/tcp/127.0.0.1/$1" || exit 1
    printf "%s %s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: 0\r\n\r\n" "$2" "$3" >&3
    head -n 1 <&3 | tr -d "\r"' _ "$@" || true
}

# Ends the process with the signal and checks that it ended with 0.
para() {
  local nome=$1 sinal=$2 rc=0
  kill -0 "$pid" 2>/dev/null || falha "$nome não estava mais no ar antes do $sinal: $(cat "$base/$nome.saida" "$base/$nome.erro")"
  kill "-$sinal" "$pid"
  timeout 20 tail --pid="$pid" -f /dev/null || falha "$nome não terminou com $sinal"
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || falha "$nome terminou com $rc depois do $sinal: $(cat "$base/$nome.erro")"
}

# Anota AI: an order accepted while it runs is listed when it ends.
inicia "$anotaai" anotaai
[ "$(status_de "$porta" GET "/partnerauth/ping/list?currentpage=1")" = "HTTP/1.1 200 OK" ] || falha "a lista do fake Anota AI não respondeu"
[ "$(status_de "$porta" POST /partnerauth/order/accept/pedido-2)" = "HTTP/1.1 200 OK" ] || falha "o aceite do fake Anota AI não respondeu"
grep -q "SIGTERM" "$base/anotaai.saida" || falha "sem terminal, o fake Anota AI não diz como pará-lo: $(cat "$base/anotaai.saida")"

# A second copy on the same port is refused, and the first one keeps it.
rc=0
timeout 20 "$anotaai" --porta "$porta" < /dev/null > "$base/segundo.saida" 2> "$base/segundo.erro" || rc=$?
[ "$rc" -eq 2 ] && grep -q "port $porta on 127.0.0.1 cannot be bound" "$base/segundo.erro" \
  || falha "a segunda cópia na porta $porta terminou com $rc: $(cat "$base/segundo.saida" "$base/segundo.erro")"
[ "$(status_de "$porta" GET /partnerauth/ping/get/pedido-1)" = "HTTP/1.1 200 OK" ] || falha "o primeiro fake Anota AI perdeu a porta"
para anotaai TERM
grep -qx "aceito: pedido-2" "$base/anotaai.saida" || falha "o aceite não foi listado no fim: $(cat "$base/anotaai.saida")"

# iFood, ended by SIGINT.
inicia "$ifood" ifood
[ "$(status_de "$porta" POST "/authentication/v1.0/oauth/userCode?clientId=cliente-ifood-teste")" = "HTTP/1.1 200 OK" ] \
  || falha "o fake iFood não respondeu"
para ifood INT

# On a terminal (script(1) gives one), Enter stops it.
rc=0
printf '\n' | timeout 30 script -qec "$anotaai" /dev/null > "$base/terminal.saida" 2>&1 || rc=$?
[ "$rc" -eq 0 ] && grep -q "Press Enter to stop" "$base/terminal.saida" \
  || falha "no terminal, Enter não parou o fake Anota AI ($rc): $(cat "$base/terminal.saida")"

# In the background of an interactive shell its input is still the terminal: it must run on, answering,
# not be stopped for reading there.
cat > "$base/fundo.sh" <<FUNDO
set -m
"$anotaai" > "$base/fundo.saida" 2>&1 &
pid=\$!
for i in \$(seq 1 300); do grep -q '^url_base=' "$base/fundo.saida" && break; sleep 0.1; done
porta=\$(sed -n 's/^url_base=.*://p' "$base/fundo.saida")
exec 3<>"/dev/tcp/127.0.0.1/\$porta"
printf 'GET /partnerauth/ping/list HTTP/1.1\\r\\nHost: 127.0.0.1\\r\\nConnection: close\\r\\n\\r\\n' >&3
echo "resposta: \$(timeout 10 head -n 1 <&3)"
echo "estado: \$(ps -o stat= -p \$pid)"
kill -TERM \$pid
wait \$pid
echo "fim: \$?"
FUNDO
timeout 30 script -qec "bash --norc --noprofile -i $base/fundo.sh" /dev/null < /dev/null | tr -d '\r' > "$base/fundo.txt" || true
grep -q "^resposta: HTTP/1.1 200 OK" "$base/fundo.txt" && grep -q "^estado: [^T]" "$base/fundo.txt" \
  && grep -qx "fim: 0" "$base/fundo.txt" && grep -q "SIGTERM" "$base/fundo.saida" \
  || falha "em segundo plano num terminal: $(cat "$base/fundo.txt" "$base/fundo.saida")"

# Command lines: the usage asked for ends with 0 on stdout, a wrong one with 2 on stderr.
linhas=(
  # program | arguments | exit code | where the usage goes
  "$anotaai|--help|0|saida"
  "$ifood|-h|0|saida"
  "$criabanco|--help|0|saida"
  "$anotaai|--porta abc|2|erro"
  "$anotaai|--porta 0|2|erro"
  "$anotaai|--porta 65536|2|erro"
  "$ifood|--porta|2|erro"
  "$ifood|--porto 4000|2|erro"
  "$criabanco|--nada|2|erro"
)
for linha in "${linhas[@]}"; do
  IFS='|' read -r programa argumentos esperado onde <<< "$linha"
  rc=0
  # shellcheck disable=SC2086  # the arguments are words on purpose
  timeout 20 "$programa" $argumentos < /dev/null > "$base/uso.saida" 2> "$base/uso.erro" || rc=$?
  [ "$rc" -eq "$esperado" ] || falha "$(basename "$programa") $argumentos terminou com $rc, não $esperado: $(cat "$base/uso.erro")"
  grep -qE "^(uso|usage):" "$base/uso.$onde" || falha "$(basename "$programa") $argumentos: sem o uso em $onde"
done
echo "1 passed, 0 failed"
