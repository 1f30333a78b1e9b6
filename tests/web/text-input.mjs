// Text from the page's input reaches the field as the native hosts convert it: a surrogate
// pair is one character, half of one (which an input method or a script can leave) is U+FFFD,
// and nothing around it is lost.
//   node tests/web/text-input.mjs SITE_DIR
import { testPage } from './browser.mjs';
import { tap } from './phone.mjs';

const cases = [
    { what: 'a high half alone', typed: 'a\uD83Db', kept: 'a\uFFFDb' },
    { what: 'a high half at the end', typed: 'ab\uD83D', kept: 'ab\uFFFD' },
    { what: 'a low half alone', typed: 'a\uDE00b', kept: 'a\uFFFDb' },
    { what: 'two high halves, then a low one', typed: 'a\uD83D\uD83D\uDE00b', kept: 'a\uFFFD\uD83D\uDE00b' },
    { what: 'a pair', typed: 'a\uD83D\uDE00b', kept: 'a\uD83D\uDE00b' },
];

await testPage('text from the input', async ({ page }, { check }) => {
    await tap(page, 'tab', 'Search');
    await tap(page, 'textbox', 'Search recipes');
    for (const { what, typed, kept } of cases) {
        // As an input method changes the input: a new value with the caret after the change.
        const shown = await page.$eval('input.field-input', (input, text) => {
            input.value = text;
            input.setSelectionRange(text.length, text.length);
            input.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: text }));
            return input.value;
        }, typed);
        const units = (text) => [...text].map((c) => c.codePointAt(0).toString(16)).join(' ');
        check(`${what}: the field holds ${units(kept)}`, shown === kept, units(shown));
    }
});
