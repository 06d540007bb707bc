# The longest form of each long text, read from the app's own text tables, so the boxes are sized
# for what the panels will show.
import json, os
_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'texts', 'textos.json')
with open(_TABLE, encoding='utf-8') as _f:
    _T = json.load(_f)
def _longest(section, key, suffix=''):
    return max((_T[section][key][lg] + suffix for lg in ('pt', 'en')), key=len)
COMOJOGAR_TEXTO_LONGEST = _longest('comojogar', 'texto')
COMOJOGAR_TEXTO2_LONGEST = _longest('comojogar', 'texto2')
# The credits' body ends with the site's address.
CREDITOS_TEXTO_LONGEST = _longest('creditos', 'texto', 'https://localhost:8443')
