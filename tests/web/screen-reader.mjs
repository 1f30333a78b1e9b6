// What a screen reader finds in the page: the accessible tree as chromium exposes it to
// assistive technology (roles, names, states, values), each element where its view shows, and
// a reader's actions on it (activation as a click on the element, arrows on a focused slider),
// with an alert taking the focus when it comes.
//   node tests/web/screen-reader.mjs SITE_DIR
import { testPage } from './browser.mjs';
import { boxOf } from './phone.mjs';

// The reader's tree as lines "role name [states]" indented by depth, containers without a
// role of their own looked through, as a reader presents it.
async function readerTree(page) {
    const root = await page.accessibility.snapshot({ interestingOnly: false });
    const lines = [];
    const walk = (node, depth) => {
        const through = ['generic', 'none', 'InlineTextBox'].includes(node.role) ||
            (node.role === 'StaticText' && depth > 0 && lines.at(-1)?.endsWith(`text "${node.name}"`));
        if (!through) {
            const role = node.role === 'StaticText' ? 'text' : node.role;
            const states = [node.selected && 'selected', node.disabled && 'disabled', node.focused && 'focused',
                node.value !== undefined && `value ${node.value}`, node.description && `says ${node.description}`]
                .filter(Boolean);
            lines.push(`${'  '.repeat(depth)}${role} "${node.name ?? ''}"${states.length ? ` [${states.join(', ')}]` : ''}`);
        }
        if (node.role !== 'InlineTextBox') {
            for (const child of node.children ?? []) {
                walk(child, through ? depth : depth + 1);
            }
        }
    };
    walk(root, 0);
    return lines.join('\n');
}

const contains = (tree, lines) => {
    const all = tree.split('\n');
    let at = 0;
    for (const line of lines) {
        at = all.indexOf(line, at);
        if (at < 0) {
            return false;
        }
    }
    return true;
};

// A reader's activation of the element with the role and name (its default action clicks it).
async function activate(page, role, name) {
    const done = await page.evaluate((role, name) => {
        const found = [...document.querySelectorAll('#access [data-view]')]
            .find((el) => el.getAttribute('role') === role && el.getAttribute('aria-label') === name);
        found?.click();
        return Boolean(found);
    }, role, name);
    if (!done) {
        throw new Error(`no ${role} "${name}" to activate`);
    }
}

await testPage('the screen reader\'s view', async ({ page }, { check }) => {
    let tree = await readerTree(page);
    check('the week reads bar, days with their meals, then the tabs', contains(tree, [
        '  toolbar "Navigation bar"', '    button "Edit"', '    text "Week"', '    button "Shuffle"',
        '  list ""', '    listitem "Monday"', '      text "Monday"', '      group "Monday"',
        '        group "Breakfast"', '          image "Scrambled eggs"', '        group "Lunch"',
        '          button "Add"', '  tablist "Tab bar"', '    tab "Week" [selected]', '    tab "Dishfolios"',
        '    tab "Search"', '    tab "Cart"']), tree);
    const cart = await boxOf(page, 'tab', 'Cart');
    check('an element lies where its view shows (the Cart tab, bottom right)',
        cart && cart.x >= 280 && cart.y >= 618 && cart.x + cart.width <= 376 && cart.y + cart.height <= 668,
        JSON.stringify(cart));

    await activate(page, 'tab', 'Search');
    tree = await readerTree(page);
    check('activating a tab selects it', contains(tree, ['    tab "Week"', '    tab "Search" [selected]']), tree);
    const hasLine = (line) => tree.split('\n').some((l) => l.trim() === line);
    check('the search screen reads its field, filters and slider', ['group "Search recipes"',
        'textbox "Search recipes"', 'heading "Filters"', 'listitem "Less than 30 minutes"',
        'slider "Cooking time" [value 30]'].every(hasLine), tree);

    await page.focus('#access [role=slider]');
    await page.keyboard.press('ArrowRight');
    tree = await readerTree(page);
    check('an arrow on the focused slider steps it, and its row says so',
        /slider "Cooking time" \[.*value 31/.test(tree) && tree.includes('listitem "Less than 31 minutes"'), tree);

    await activate(page, 'button', 'Search');
    await activate(page, 'listitem', 'Scrambled eggs');
    await activate(page, 'button', 'Add to Dishfolio');
    await activate(page, 'listitem', 'Favorite Foods');
    tree = await readerTree(page);
    const focused = await page.evaluate(() => document.activeElement?.getAttribute('role'));
    check('the alert is read and takes the focus',
        tree.includes('alertdialog "Added to Dishfolio"') && focused === 'alertdialog', `${focused}\n${tree}`);
    await activate(page, 'button', 'OK');
    check('OK puts it away', !(await readerTree(page)).includes('alertdialog'));
});
