<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_AW_Sim</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Серые</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Отступ значка</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Логических блоков типа «Состояние дома» нет. Сначала создайте логические блоки типа «Состояние дома», затем свяжите их с элементами управления.</translation>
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
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белые</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status</name>
    <message>
        <source>Aufnahme</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Codeschalter</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Benutzer Bit 0</source>
        <translation>Бит пользователя 0</translation>
    </message>
    <message>
        <source>Benutzer Bit 1</source>
        <translation>Бит пользователя 1</translation>
    </message>
    <message>
        <source>Benutzer Bit 2</source>
        <translation>Бит пользователя 2</translation>
    </message>
    <message>
        <source>Benutzer Bit 3</source>
        <translation>Бит пользователя 3</translation>
    </message>
    <message>
        <source>Benutzer Bit 4</source>
        <translation>Бит пользователя 4</translation>
    </message>
    <message>
        <source>Benutzer Bit 5</source>
        <translation>Бит пользователя 5</translation>
    </message>
    <message>
        <source>Benutzer Bit 6</source>
        <translation>Бит пользователя 6</translation>
    </message>
    <message>
        <source>Benutzer Bit 7</source>
        <translation>Бит пользователя 7</translation>
    </message>
    <message>
        <source>Benutzer Bit 8</source>
        <translation>Бит пользователя 8</translation>
    </message>
    <message>
        <source>Benutzer Bit 9</source>
        <translation>Бит пользователя 9</translation>
    </message>
    <message>
        <source>Benutzer Byte</source>
        <translation>Байт пользователя</translation>
    </message>
    <message>
        <source>Code Bit 0</source>
        <translation>Бит кода 0</translation>
    </message>
    <message>
        <source>Code Bit 1</source>
        <translation>Бит кода 1</translation>
    </message>
    <message>
        <source>Code Bit 2</source>
        <translation>Бит кода 2</translation>
    </message>
    <message>
        <source>Code Bit 3</source>
        <translation>Бит кода 3</translation>
    </message>
    <message>
        <source>Code Bit 4</source>
        <translation>Бит кода 4</translation>
    </message>
    <message>
        <source>Code Bit 5</source>
        <translation>Бит кода 5</translation>
    </message>
    <message>
        <source>Code Bit 6</source>
        <translation>Бит кода 6</translation>
    </message>
    <message>
        <source>Code Bit 7</source>
        <translation>Бит кода 7</translation>
    </message>
    <message>
        <source>Code Bit 8</source>
        <translation>Бит кода 8</translation>
    </message>
    <message>
        <source>Code Bit 9</source>
        <translation>Бит кода 9</translation>
    </message>
    <message>
        <source>Code Sperre Zeit</source>
        <translation>Время блокировки кода</translation>
    </message>
    <message>
        <source>Code Wert</source>
        <translation>Значение кода</translation>
    </message>
    <message>
        <source>Code falsch</source>
        <translation>Код неверный</translation>
    </message>
    <message>
        <source>Code gesperrt</source>
        <translation>Код заблокирован</translation>
    </message>
    <message>
        <source>Code richtig</source>
        <translation>Код верный</translation>
    </message>
    <message>
        <source>Code richtig Benutzer</source>
        <translation>Пользователь с верным кодом</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Отступ значка</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Логических блоков типа «Состояние дома» нет. Сначала создайте логические блоки типа «Состояние дома», затем свяжите их с элементами управления.</translation>
    </message>
    <message>
        <source>One Time Code</source>
        <translation>Одноразовый код</translation>
    </message>
    <message>
        <source>One Time Code Trigger</source>
        <translation>Запуск одноразового кода</translation>
    </message>
    <message>
        <source>One Time Code Zeit</source>
        <translation>Время одноразового кода</translation>
    </message>
    <message>
        <source>Pin änderbar</source>
        <translation>PIN можно изменить</translation>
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
        <source>Tasten nicht konfiguriert</source>
        <translation>Клавиши не настроены</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard</name>
    <message>
        <source>Bestehender Code</source>
        <translation>Текущий код</translation>
    </message>
    <message>
        <source>Code falsch</source>
        <translation>Код неверный</translation>
    </message>
    <message>
        <source>Code gesperrt</source>
        <translation>Код заблокирован</translation>
    </message>
    <message>
        <source>Code richtig</source>
        <translation>Код верный</translation>
    </message>
    <message>
        <source>Keine
Freigabe</source>
        <translation>Нет
разрешения</translation>
    </message>
    <message>
        <source>Neuer Code</source>
        <translation>Новый код</translation>
    </message>
    <message>
        <source>Neuer Code
gespeichert</source>
        <translation>Новый код
сохранён</translation>
    </message>
    <message>
        <source>Neuer Code gespeichert</source>
        <translation>Новый код сохранён</translation>
    </message>
    <message>
        <source>Neuer Code wiederholen</source>
        <translation>Повторите новый код</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>секунд</translation>
    </message>
</context>
</TS>
