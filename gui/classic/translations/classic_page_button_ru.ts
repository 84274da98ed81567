<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_Button_Seitenwechsel</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Linie außen</source>
        <translation>Внешняя линия</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштабировать</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Пропорционально</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Отступ значка</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Auto Seitenwechsel</source>
        <translation>Автосмена страницы</translation>
    </message>
    <message>
        <source>Auto Rücksprung</source>
        <translation>Автовозврат</translation>
    </message>
    <message>
        <source>Seitenwechsel</source>
        <translation>Смена страницы</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Ohne</source>
        <translation>Без</translation>
    </message>
    <message>
        <source>Flach</source>
        <translation>Плоская</translation>
    </message>
    <message>
        <source>Angehoben</source>
        <translation>Приподнятая</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Посередине</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Передний фронт</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Задний фронт</translation>
    </message>
    <message>
        <source>Bei jedem Telegramm</source>
        <translation>При каждой телеграмме</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Целевая страница</translation>
    </message>
</context>
</TS>
