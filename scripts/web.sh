#!/usr/bin/env bash
# Builds the web edition and serves it at http://127.0.0.1:8000/ (Ctrl+C
# stops the server). web/dist/ is the whole page: any static web server can
# serve a copy of it, and web/dist/zorvel.html works alone, with no server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/web-build.sh
echo "Zorvel i browseren: http://127.0.0.1:8000/"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory web/dist
