#!/usr/bin/env bash
# Plays a trip against the stand-in for the maker's servers, with banners and interstitials between levels.
# Usage: online_trip.sh MALL-STAND-IN MALL-DRIVE [TRIP OPTIONS]
set -euo pipefail
stand_in=$1 drive=$2
shift 2
folder=$(mktemp -d)
"$stand_in" >"$folder/servers.yaml" 2>"$folder/requests.log" &
server=$!
trap 'kill "$server"; wait "$server" 2>/dev/null; rm -rf "$folder"' EXIT
for _ in $(seq 100); do grep -q '^m_eventsUID' "$folder/servers.yaml" && break; sleep 0.1; done
"$drive" trip --config "$folder/servers.yaml" "$@"
shown=$(grep -c 'ETShow.*AdTypeId=1 ' "$folder/requests.log" || true)
echo "interstitials shown: $shown"
((shown > 0))
