#!/usr/bin/env bash
# Makes the certificate `WEB_HTTPS=1 make web-serve` serves the page with, into the folder
# $1 (build-web/cert): a certificate authority of this machine's own (ca.pem, made once:
# a phone trusts it once) and a server certificate it signs for this machine's names and
# addresses (server.pem, server-key.pem), made again whenever they change. The keys stay in
# that folder, readable only by their owner; nothing of it is committed.
set -euo pipefail
folder=$1
mkdir -p "$folder"
chmod 700 "$folder"
cd "$folder"
umask 077

# The names a phone may open the page by: the host's name and every address it has.
names="DNS:localhost,DNS:$(hostname),IP:127.0.0.1"
for address in $(hostname -I 2>/dev/null || true); do names+=",IP:$address"; done

if [ ! -f ca.pem ] || [ ! -f ca-key.pem ]; then
  openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -keyout ca-key.pem -out ca.pem \
    -subj "/CN=Potion Shop on $(hostname)" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    2>/dev/null
  rm -f server.pem
fi
if [ -f server.pem ] && [ "$(cat names 2>/dev/null)" = "$names" ]; then exit 0; fi
openssl req -newkey rsa:2048 -nodes -keyout server-key.pem -out server.csr \
  -subj "/CN=$(hostname)" 2>/dev/null
# Phones accept a server certificate of at most 825 days.
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca-key.pem -CAcreateserial -days 825 \
  -out server.pem -extfile <(printf '%s\n' "subjectAltName=$names" \
    "basicConstraints=CA:FALSE" "keyUsage=critical,digitalSignature,keyEncipherment" \
    "extendedKeyUsage=serverAuth") 2>/dev/null
rm -f server.csr
printf '%s' "$names" > names
chmod 644 ca.pem
echo "web-cert: a certificate for $names in $folder (trust ca.pem on the phone)"
