<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Einstellungen</name>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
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
        <source>Optionale Seiten</source>
        <translation>Дополнительные страницы</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Seite 1 ID</source>
        <translation>ID страницы 1</translation>
    </message>
    <message>
        <source>Seite 1 Text</source>
        <translation>Текст страницы 1</translation>
    </message>
    <message>
        <source>Seite 2 ID</source>
        <translation>ID страницы 2</translation>
    </message>
    <message>
        <source>Seite 2 Text</source>
        <translation>Текст страницы 2</translation>
    </message>
    <message>
        <source>Seite 3 ID</source>
        <translation>ID страницы 3</translation>
    </message>
    <message>
        <source>Seite 3 Text</source>
        <translation>Текст страницы 3</translation>
    </message>
    <message>
        <source>Seite 4 ID</source>
        <translation>ID страницы 4</translation>
    </message>
    <message>
        <source>Seite 4 Text</source>
        <translation>Текст страницы 4</translation>
    </message>
    <message>
        <source>Szenen</source>
        <translation>Сцены</translation>
    </message>
    <message>
        <source>Titel übernehmen</source>
        <translation>взять заголовок</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Verknüpfung löschen</source>
        <translation>удалить связь</translation>
    </message>
    <message>
        <source>Verschiedenes</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_System</name>
    <message>
        <source>Assistent</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Berechtigungen</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Datenmonitoring</source>
        <translation>Мониторинг данных</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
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
        <source>Pin</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Projekt neu laden</source>
        <translation>Перезагрузить проект</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Toolbar ein/aus</source>
        <translation>Панель вкл/выкл</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Zielsystem</source>
        <translation>Целевая система</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Заголовок</translation>
    </message>
</context>
</TS>
