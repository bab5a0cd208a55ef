// The page is built into a folder that any static file server can serve: every
// path relative, the engine's files copied beside it by scripts/build-web.
import { defineConfig } from 'vite';

export default defineConfig({
  base: './',
  build: {
    outDir: process.env.TARVEX_WEB_OUT || 'dist',
    emptyOutDir: true,
    target: 'es2022',
    chunkSizeWarningLimit: 600,
  },
  worker: { format: 'es' },
});
