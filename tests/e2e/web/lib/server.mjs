// The local server's wrapper lives with the browser launcher, in tools/browser/.
export { serve } from '../../../../tools/browser/serve.mjs';
