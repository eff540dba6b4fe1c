#!/usr/bin/env bash
# Installs what building and testing Tesk needs on Debian 12, only when missing.
# locales-all gives the regional-format tests real locales to resolve.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-missing.sh cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-svg-dev libgl-dev \
  fonts-liberation fonts-dejavu-core poppler-utils locales-all libcups2-dev \
  cups printer-driver-cups-pdf libcsv-dev
