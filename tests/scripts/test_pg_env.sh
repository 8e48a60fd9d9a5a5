#!/usr/bin/env bash
# source scripts/pg-env when the cluster cannot be started (a folder that cannot be made; as root, also a
# cluster of another user): it says so, returns 1 without ending the shell and leaves PGPORT as it was.
# As root, a second user of the machine then gets a cluster of its own in the default folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
base=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-pg-env-XXXXXX")
chmod 755 "$base"   # the clusters' owners (postgres and the second user) must reach their folders
# A copy of the two scripts, which the second user can read wherever the sources are.
mkdir -p "$base/repo/scripts"
cp "$root/scripts/pg" "$root/scripts/pg-env" "$base/repo/scripts/"
chmod -R a+rX "$base/repo"
cd "$base"
usuario=""
pasta_usuario=""
limpa() {
  cd /
  if [ -n "$pasta_usuario" ]; then
    runuser -u "$usuario" -- "$base/repo/scripts/pg" stop "$pasta_usuario" >/dev/null 2>&1 || true
    rm -rf "$pasta_usuario" "$pasta_usuario.lock"
  fi
  [ -z "$usuario" ] || userdel "$usuario" >/dev/null 2>&1 || true
  "$base/repo/scripts/pg" stop "$base/comum" >/dev/null 2>&1 || true
  rm -rf "$base" "$base/comum.lock"
}
trap limpa EXIT
falha() { echo "FALHOU: $*" >&2; exit 1; }

# Sources pg-env in a new shell with PGPORT set to "antes" and prints "rc=<status> PGPORT=<value>"; the
# shell's last line shows that it went on after the source. Its stderr goes to the file named by $1.
fonte='PGPORT=antes; source repo/scripts/pg-env; echo "rc=$? PGPORT=$PGPORT"; echo "o shell continua"'

QUORVANE_DEV_PG=/dev/null/pg bash -c "$fonte" > saida1 2> erro1 || falha "o shell terminou: $(cat saida1 erro1)"
[ "$(head -n 1 saida1)" = "rc=1 PGPORT=antes" ] || falha "pasta impossível: $(cat saida1 erro1)"
grep -q "o shell continua" saida1 || falha "pg-env terminou o shell: $(cat saida1)"
grep -q "^pg-env: the development cluster in /dev/null/pg could not be started" erro1 \
  || falha "pasta impossível sem mensagem: $(cat erro1)"

if [ "$(id -u)" -ne 0 ]; then
  echo "the second user's cases need root (useradd, runuser): skipped"
  exit 77
fi

porta_root=$(QUORVANE_DEV_PG="$base/comum" bash -c 'source repo/scripts/pg-env && echo "$PGPORT"')
[[ "$porta_root" =~ ^[0-9]+$ ]] || falha "o cluster de root não iniciou: $porta_root"

usuario="qv-pgenv-$$"
useradd -M -s /bin/bash "$usuario"
pasta_usuario="/tmp/quorvane-dev-pg-$(id -u "$usuario")"
rm -rf "$pasta_usuario" "$pasta_usuario.lock"
como_usuario() { runuser -u "$usuario" -- env -u QUORVANE_DEV_PG "$@"; }

# The cluster root started, named by QUORVANE_DEV_PG: its lock is not the second user's to take.
como_usuario QUORVANE_DEV_PG="$base/comum" bash -c "$fonte" > saida2 2> erro2 || falha "o shell terminou: $(cat saida2 erro2)"
[ "$(head -n 1 saida2)" = "rc=1 PGPORT=antes" ] || falha "cluster de outro usuário: $(cat saida2 erro2)"
grep -q "^pg-env: the development cluster in $base/comum could not be started" erro2 \
  && grep -q "^pg: $base/comum.lock cannot be opened for writing (a cluster of another user?)" erro2 \
  || falha "cluster de outro usuário sem mensagem: $(cat erro2)"

# Without QUORVANE_DEV_PG: a cluster of the second user's own, in its own folder.
como_usuario bash -c 'source repo/scripts/pg-env && psql -XtA -d postgres -c "show data_directory" && echo "$PGPORT"' \
  > saida3 2>&1 || falha "o segundo usuário não tem cluster: $(cat saida3)"
[ "$(head -n 1 saida3)" = "$pasta_usuario/data" ] || falha "o cluster do segundo usuário não está na sua pasta: $(cat saida3)"
porta_usuario=$(tail -n 1 saida3)
[[ "$porta_usuario" =~ ^[0-9]+$ ]] && [ "$porta_usuario" != "$porta_root" ] \
  || falha "porta do segundo usuário: $porta_usuario (a de root: $porta_root)"
echo "1 passed, 0 failed"
