<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Uhr</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Anzeige mit</source>
        <translation>Открывать</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Hand/Auto</source>
        <translation>Ручной/Авто</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Kurzer klick</source>
        <translation>Короткое нажатие</translation>
    </message>
    <message>
        <source>Langer klick</source>
        <translation>Долгое нажатие</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Шрифт/линия</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text Wert aus</source>
        <translation>Текст значения выкл</translation>
    </message>
    <message>
        <source>Text Wert ein</source>
        <translation>Текст значения вкл</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Typ Woche/Jahresuhr</source>
        <translation>Тип недельный/годовой таймер</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Wert senden</source>
        <translation>Отправлять значение</translation>
    </message>
    <message>
        <source>Wert ändern</source>
        <translation>Изменять значение</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Время всплывающего окна</translation>
    </message>
    <message>
        <source>Zeit hinzufügen/löschen</source>
        <translation>Добавлять/удалять время</translation>
    </message>
    <message>
        <source>Zeit ändern</source>
        <translation>Изменять время</translation>
    </message>
    <message>
        <source>Ändern erlauben</source>
        <translation>Разрешить изменения</translation>
    </message>
</context>
</TS>
